#pragma once

#include "engine/base/Callbacks.h"
#include "engine/scene/Behaviour.h"

class Button;
class ScrollView;
class Slider;

/// Turns the scroll view that it stands on into a strip of pages, which snaps after a drag and can advance by itself.
class ScrollSnapWithAutoLoop : public Behaviour {
    Q_OBJECT

public:
    enum ScrollDirection { Horizontal, Vertical };
    Q_ENUM(ScrollDirection)
    using PageSnapChange = Callbacks<int>;

    /// The row or column that holds the pages, without spacing or margins.
    WIRED(QQuickItem*, listContainerTransform);
    WIRED(ScrollDirection, direction) = Horizontal;
    WIRED(int, startingPage) = 0;
    WIRED_OPTIONAL(Button*, nextButton);
    WIRED_OPTIONAL(Button*, prevButton);
    /// Shown while a later page exists; it needs `nextButton`.
    WIRED_OPTIONAL(QQuickItem*, moreGames);
    WIRED(int, itemsVisibleAtOnce) = 1;
    /// Stretches every item to at least a page's size.
    WIRED(bool, autoLayoutItems) = true;
    /// Shows the position; with `linkScrolbarSteps`, in whole pages while the strip rests.
    WIRED_OPTIONAL(Slider*, scrollbar);
    WIRED(bool, linkScrolbarSteps) = false;
    /// A notch of the mouse wheel scrolls one page.
    WIRED(bool, linkScrolrectScrollSensitivity) = false;
    WIRED(bool, useFastSwipe) = true;
    /// A flick is a drag longer than this many units within `fastSwipeTarget` frames.
    WIRED(int, fastSwipeThreshold) = 100;
    WIRED(int, fastSwipeTarget) = 10;

    /// Repeats the page on every frame near the end of a glide.
    PageSnapChange onPageChange;

    int pageCount() const { return pages; }
    int CurrentPage() const;
    void NextScreen();
    void PreviousScreen();
    void ChangePage(int page);
    /// Jumps to `startingPage`.
    void ResetPage();
    /// Both run every frame. Call them to measure items that were just added.
    void UpdateListItemsSize();
    void UpdateListItemPositions();

    /// Ends at once while no page has been measured.
    void StartLoopScreens(float interval, bool isOnDragStop);
    void StopLoopScreens() { autoLoopTask.stop(); }

private:
    void onCreate() override;
    void onStart() override { setUp(); }
    void onLateFrame() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setUp();
    void OnBeginDrag();
    void OnEndDrag();
    void glide();
    void glideTo(int page);
    void PageChanged(int page);
    void updateScrollbar();
    Task autoLoop();

    qreal along(QSizeF size) const { return direction == Horizontal ? size.width() : size.height(); }
    qreal position() const;
    void setPosition(qreal position);

    Ref<ScrollView> scrollRect;
    int pages = 0;
    int itemsCount = 0;
    qreal itemSize = 0;
    QSizeF listContainerCachedSize;
    qreal lerpTarget = 0;
    bool lerp = false;

    qreal positionOnDragStart = 0;
    int pageOnDragStart = 0;
    bool fastSwipeTimer = false;
    int fastSwipeCounter = 0;

    bool isAutoLoop = false;
    float loopInterval = 0;
    bool isOnDragStopLoop = false;
    TaskHandle autoLoopTask;
};

/// A row of bullets, one for each page of a strip, with that of the current page on.
class ScrollSnapPagination : public Behaviour {
    Q_OBJECT

public:
    WIRED_AS(bool, PaginationEnabled, paginationEnabled) = true;
    WIRED_OPTIONAL(ScrollSnapWithAutoLoop*, m_ScrollSnapScript);
    WIRED(Template, m_Toggle);

    /// Adds `count` bullets. Fewer than two turns the row off for good.
    Q_INVOKABLE void ConfigueToggles(int count);
    void ChangeBulletsInfo(int currentScreen);

private:
    void onStart() override;
};
