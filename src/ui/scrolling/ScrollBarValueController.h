#pragma once

#include "engine/base/Callbacks.h"
#include "engine/scene/Behaviour.h"

class PointerArea;
class ScrollView;
class Toggle;

/// With a horizontal position from 0 to 1.
using ScrollHorizontalValueChanedEvent = Callbacks<float>;

/// Three pages side by side in the scroll view that it stands on, which lies inside another scroll view. A swipe steps
/// one page, and a drag across the pages goes to the outer view.
class ScrollBarValueController : public Behaviour {
    Q_OBJECT

public:
    /// Covers the inner view, and takes its drags.
    WIRED(PointerArea*, m_DragArea);
    /// One for each page, in one group.
    WIRED(List<Toggle*>, toggles);
    /// Shown on the third page, unless the player is at the highest loyalty level.
    WIRED(QQuickItem*, m_LastColumnOverlay);
    /// The inner view is the vertical one, so horizontal drags go out.
    WIRED(bool, scrollOtherHorizontally) = false;

    ScrollHorizontalValueChanedEvent OnHorizontalValueChanged;

    void GoToPage(int page);
    Q_INVOKABLE void NextPage();
    Q_INVOKABLE void PreviousPage();
    Q_INVOKABLE void onHorizontalValueChanged(float pos);

private:
    enum class Drag { Undecided, Own, Other };

    void onCreate() override;
    void onPress(Vec2 finger);
    void OnDrag(Vec2 finger);
    void OnEndDrag(Vec2 finger);
    int currentPage() const;
    void stepTo(int page);
    void updateToggles();
    void updateOverlay(int page);

    Ref<ScrollView> m_ScrollRect;
    bool isUserLoyaltyHighestLevel = false;
    Drag m_drag = Drag::Undecided;
    Vec2 m_pressedAt;
    QPointF m_offsetAtPress;
};
