// Behaviours that put objects in their place, on the screen or in the drawing order.
#pragma once

#include "engine/scene/Behaviour.h"

/// From the point about which the item turns and scales to its centre, with y up.
Vec2 GetLocalCenterPos(const QQuickItem* item);

/// Draws its object, usually particles, over its siblings.
class ParticleSystemForceLayer : public Behaviour {
    Q_OBJECT

private:
    void onStart() override;
};

/// Makes its object cover the canvas, wherever in the tree it hangs.
class MainCameraSetter : public Behaviour {
    Q_OBJECT

private:
    void onCreate() override;
};

/// Gives its object the part of its parent that keeps within two aspect ratios and within the screen's safe height.
class AspectRatioHelper : public Behaviour {
    Q_OBJECT

public:
    WIRED(float, m_MinAspectRatio) = 0.5f;
    WIRED(float, m_MaxAspectRatio) = 0.75f;

    /// In fractions of the screen.
    QRectF viewportFor(QSizeF screen, qreal safeHeight) const;

private:
    void onCreate() override;
};

/// Stands copies of a template in a ring, in the frame after `AlignNow` is set.
class CircularLayout : public Behaviour {
    Q_OBJECT

public:
    WIRED_OPTIONAL(Template, m_Template);
    WIRED_OPTIONAL(QQuickItem*, m_Parent);
    WIRED(int, m_LayoutElementAmount) = 0;
    WIRED(float, m_Radius) = 0;
    /// In radians. The ring swings by this much about its first element, which stands at the bottom.
    WIRED(float, m_StartAngular) = 0;
    WIRED_AS(bool, AlignNow, alignNow) = false;
    /// Destroys every child of the parent.
    WIRED_AS(bool, Clear, clear) = false;

    List<Ref<QQuickItem>> m_Elements;

private:
    void onFrame() override;
    void align();
};

/// A page of a tutorial, on a button that covers the screen. The listed elements show over it, and a tap turns the
/// page.
class TutorialLayer : public Behaviour {
    Q_OBJECT

public:
    WIRED(List<QQuickItem*>, transforms);
    /// "Default", "Effect" or "Popup", from back to front.
    WIRED(QString, layerName) = "Popup";
    WIRED(int, sortOrder) = 10;
    WIRED_OPTIONAL(QQuickItem*, nextPage);

private:
    void onStart() override;
    void onLateFrame() override;
    void onDisable() override;

    List<Ref<QQuickItem>> canvases;
};
