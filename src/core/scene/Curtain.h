#pragma once

#include "engine/scene/Behaviour.h"

#include <QColor>

class Image;

/// A curtain in two halves that slide apart and fade, at once or within a second.
class Curtain : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_CurtainLeft);
    WIRED(Image*, m_CurtainRight);
    WIRED(QColor, m_OpenColor) = QColor(0, 0, 0, 0);
    WIRED(QColor, m_CloseColor) = Qt::white;
    WIRED(float, m_LeftCurtainPosition) = -1433;
    WIRED(float, m_LeftCurtainClosePosition) = -481;
    WIRED(float, m_RightCurtainPosition) = 1444;
    WIRED(float, m_RightCurtainClosePosition) = 481;

    /// At the end of an animated move only.
    Callbacks<> OnOpen;
    Callbacks<> OnClose;

    Q_INVOKABLE void OpenCurtain(bool isAnimation);
    Q_INVOKABLE void CloseCurtain(bool isAnimation);

private:
    void move(float leftX, float rightX, const QColor& color, bool isAnimation, const Callbacks<>& onEnd);
};
