#pragma once

#include "engine/base/Callbacks.h"
#include "engine/scene/Behaviour.h"

class Image;

/// A picture that the player rubs away. It stands on a pointer area, which it hides once enough is gone.
class EraseMask : public Behaviour {
    Q_OBJECT

public:
    /// It needs its size when this is created: the working copy has one pixel to a unit.
    WIRED(Image*, m_UiTex);
    /// The brush's radius.
    WIRED(int, m_BrushSize) = 50;
    /// The erased share, in percent, at which the layer ends.
    WIRED(int, m_EndRate) = 90;
    /// The length of a stroke's segments, and the least movement that erases.
    WIRED(float, radius) = 12;
    WIRED(float, distance) = 1;

    Action m_EraserStartEvent;
    Action m_EraserEndEvent;

    void OnPointerDown(Vec2 point);
    void OnDrag(Vec2 point);
    void OnPointerUp() { twoPoints = false; }

private:
    void onCreate() override;
    void eraseAt(const List<Vec2>& points);
    bool eraseDisc(Vec2 point);
    void checkCompletion();

    QImage MyTex;
    float colorA = 0;
    bool isStartEraser = false;
    bool isEndEraser = false;
    bool twoPoints = false;
    Vec2 lastPos;
    Vec2 penultPos;
};
