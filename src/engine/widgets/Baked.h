#pragma once

#include <QQuickItem>

/// Draws what it holds into one picture at the screen's resolution, and shows that picture until what it holds
/// changes. For art that stays still, such as a card's board: the renderer then batches one picture in place of its
/// many shapes, and keeps it while the things in front of it move.
class Baked : public QQuickItem {
    Q_OBJECT
    /// Without it, what it holds is drawn as it is, shape by shape: for a piece that is baked only where it stands
    /// still, such as a button under moving things.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    Baked();
    ~Baked() override;

    bool active() const { return m_active; }
    void setActive(bool active);

    /// After the screen's resolution has changed.
    static void refitAll();

signals:
    void activeChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void fit();

    bool m_active = true;
};
