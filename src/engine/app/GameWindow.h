#pragma once

#include "engine/base/Callbacks.h"

#include <QQuickWindow>

/// The phone-shaped window. It scales the canvas to fit, and turns desktop events into a phone's.
class GameWindow : public QQuickWindow {
public:
    static constexpr qreal k_CanvasWidth = 1125;
    static constexpr qreal k_LeastCanvasHeight = 2000;
    static constexpr qreal k_GreatestCanvasHeight = 2600;

    GameWindow();
    QQuickItem* canvas() const { return m_canvas; }
    void ignoreScreenDensity();

    Callbacks<> onBackKey;
    Callbacks<> onClose;
    /// Minimised or restored. Losing the focus is neither.
    Callbacks<bool> onHiddenChanged;
    Callbacks<> onBeforeDrawing;
    /// Asked before each picture: the milliseconds it is to wait, asked again then; none to draw it now.
    std::function<int()> pictureDelay;

private:
    bool event(QEvent* event) override;
    void fitCanvas();

    QQuickItem* m_canvas;
    bool m_usesScreenDensity = true;
};
