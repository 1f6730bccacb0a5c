#pragma once

#include <QQuickItem>

/// Draws what it holds into one picture at the screen's resolution, and shows that picture until what it holds
/// changes. For art that stays still, such as a card's board: the renderer then batches one picture in place of its
/// many shapes, and keeps it while the things in front of it move.
class Baked : public QQuickItem {
    Q_OBJECT

public:
    Baked();
    ~Baked() override;

    /// After the screen's resolution has changed.
    static void refitAll();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void fit();
};
