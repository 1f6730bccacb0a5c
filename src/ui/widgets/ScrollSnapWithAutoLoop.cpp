/*
 * Snaps a scroll view to pages and keeps its buttons, scrollbar and listeners in step. Every late
 * frame measures the items first, then the strip, and then moves any glide along. Buttons, the
 * wheel, flicks and the automatic loop go through ChangePage, which sets a glide target and
 * announces the page at once; a slow drag just glides to the nearest page. The pagination class
 * listens to those announcements and lights the matching bullet.
 */
#include "ui/widgets/ScrollSnapWithAutoLoop.h"

#include "engine/time/Time.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ScrollView.h"
#include "ui/widgets/Cells.h"

#include <QWheelEvent>

REGISTER_QML_TYPE(ScrollSnapWithAutoLoop)
REGISTER_QML_TYPE(ScrollSnapPagination)

void ScrollSnapWithAutoLoop::onCreate()
{
    scrollRect = require<ScrollView>();
    scrollRect->onDragBegin.add(this, &ScrollSnapWithAutoLoop::OnBeginDrag);
    scrollRect->onDragEnd.add(this, &ScrollSnapWithAutoLoop::OnEndDrag);
    if (nextButton)
        nextButton->onClick.add(this, &ScrollSnapWithAutoLoop::NextScreen);
    if (prevButton)
        prevButton->onClick.add(this, &ScrollSnapWithAutoLoop::PreviousScreen);
    if (linkScrolrectScrollSensitivity)
        listContainerTransform->installEventFilter(this);
    setUp();
}

void ScrollSnapWithAutoLoop::setUp()
{
    lerp = false;
    UpdateListItemsSize();
    UpdateListItemPositions();
    PageChanged(CurrentPage());
}

qreal ScrollSnapWithAutoLoop::position() const
{
    const QPointF offset = scrollRect->offset();
    return direction == Horizontal ? offset.x() : offset.y();
}

void ScrollSnapWithAutoLoop::setPosition(qreal position)
{
    QPointF offset = scrollRect->offset();
    (direction == Horizontal ? offset.rx() : offset.ry()) = position;
    scrollRect->stopMovement();
    scrollRect->setOffset(offset);
}

void ScrollSnapWithAutoLoop::UpdateListItemsSize()
{
    // A view of 600 with 3 items visible gives 200. The lower bound of 1 avoids a division by
    // zero.
    itemSize = along(scrollRect->size()) / std::max(itemsVisibleAtOnce, 1);
    if (!autoLayoutItems)
        return;
    for (QQuickItem* page : activeCellsOf(listContainerTransform)) {
        // Items are stretched but not shrunk, so a larger one keeps its size.
        if (along(page->size()) >= itemSize)
            continue;
        if (direction == Horizontal)
            page->setWidth(itemSize);
        else
            page->setHeight(itemSize);
    }
}

void ScrollSnapWithAutoLoop::UpdateListItemPositions()
{
    // The count is compared too, because a row learns its new size only when it is next laid out.
    const int count = activeCellsOf(listContainerTransform).count();
    // Leaving early matters beyond speed: what follows ends a glide and jumps to startingPage,
    // which must not happen on every frame.
    if (count == itemsCount && listContainerTransform->size() == listContainerCachedSize)
        return;
    // The layout comes before the size is stored, so the next comparison is with the size the row
    // really has.
    Scene::layOut(listContainerTransform);
    listContainerCachedSize = listContainerTransform->size();
    itemsCount = count;
    if (count == 0)
        return;

    // A page is a place where the first visible item can stand: 5 items with 3 visible give 3
    // pages, and fewer items than fit give 1.
    pages = std::max(count - itemsVisibleAtOnce + 1, 1);
    startingPage = std::min(startingPage, pages - 1);
    lerp = false;
    // The jump comes before the announcement because CurrentPage reads the scroll position.
    ResetPage();
    PageChanged(CurrentPage());
}

void ScrollSnapWithAutoLoop::ResetPage()
{
    setPosition(pages > 1 ? itemSize * startingPage : 0);
}

int ScrollSnapWithAutoLoop::CurrentPage() const
{
    if (pages == 0 || itemSize <= 0)
        return 0;
    // With items of 200, a position of 290 is 1.45 and gives page 1, while 310 is 1.55 and gives
    // page 2. The clamp covers positions pulled past either end.
    return static_cast<int>(std::clamp<qint64>(Math::roundHalfEven(position() / itemSize), 0, pages - 1));
}

void ScrollSnapWithAutoLoop::NextScreen()
{
    // Measures first, so that items added since the last frame count as pages.
    UpdateListItemPositions();
    ChangePage(CurrentPage() + 1);
}

void ScrollSnapWithAutoLoop::PreviousScreen()
{
    UpdateListItemPositions();
    ChangePage(CurrentPage() - 1);
}

void ScrollSnapWithAutoLoop::ChangePage(int page)
{
    // An out-of-range page is ignored, which lets callers pass one past either end.
    if (page < 0 || page >= pages || itemsCount == 0)
        return;
    glideTo(page);
    PageChanged(page);
}

void ScrollSnapWithAutoLoop::glideTo(int page)
{
    // The glide stops where the strip's end meets the view's end. Five items of 200 in a view of
    // 600 leave 400 of travel, which is also where page 2 begins.
    const qreal travel = std::max(along(listContainerCachedSize) - along(scrollRect->size()), 0.0);
    lerpTarget = std::min(itemSize * page, travel);
    lerp = true;
}

void ScrollSnapWithAutoLoop::PageChanged(int page)
{
    // Remembered so that a new measurement returns to the page last announced, not to the one
    // first configured.
    startingPage = page;
    if (nextButton) {
        nextButton->setInteractable(page < pages - 1);
        if (moreGames)
            Scene::setActive(moreGames, nextButton->isInteractable());
    }
    if (prevButton)
        prevButton->setInteractable(page > 0);
    // Called last, so listeners find the buttons already updated.
    onPageChange(page);
}

void ScrollSnapWithAutoLoop::onLateFrame()
{
    // The strip's measurement uses itemSize, so the sizes come first.
    UpdateListItemsSize();
    UpdateListItemPositions();
    // While a finger drags the strip, a glide would pull against it.
    if (lerp && !scrollRect->isDragging())
        glide();
    updateScrollbar();
    if (fastSwipeTimer)
        ++fastSwipeCounter;
}

void ScrollSnapWithAutoLoop::glide()
{
    constexpr float speed = 7.5f;
    constexpr qreal arrived = 0.001;
    constexpr qreal nearlyThere = 10;

    // Covers a share of the remaining distance, so the glide slows down as it nears its target. At
    // 60 frames a second the share is 0.125: from 0 towards 400 it goes to 50, then to 93.75.
    const qreal next = Math::lerp(position(), lerpTarget, speed * Time::delta());
    const qreal remaining = std::abs(lerpTarget - next);
    lerp = remaining >= arrived;
    // The last step lands exactly on the target, since the shrinking steps alone would just come
    // closer.
    setPosition(lerp ? next : lerpTarget);
    // After a slow drag this is what announces the new page, because OnEndDrag then calls glideTo
    // without PageChanged.
    if (remaining < nearlyThere)
        PageChanged(CurrentPage());
}

void ScrollSnapWithAutoLoop::updateScrollbar()
{
    if (!scrollbar || itemSize <= 0)
        return;
    const bool inSteps = linkScrolbarSteps && !lerp && !scrollRect->isDragging();
    // At least 1, so that a single page still leaves the slider a range.
    scrollbar->setMaximum(static_cast<float>(std::max(pages - 1, 1)));
    scrollbar->setValue(static_cast<float>(inSteps ? CurrentPage() : position() / itemSize));
}

bool ScrollSnapWithAutoLoop::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
    shielded([&] { turn.x() + turn.y() < 0 ? NextScreen() : PreviousScreen(); });
    // Accepting the event and returning true keep the wheel from also scrolling the view.
    event->accept();
    return true;
}

void ScrollSnapWithAutoLoop::OnBeginDrag()
{
    lerp = false;
    fastSwipeCounter = 0;
    fastSwipeTimer = true;
    positionOnDragStart = position();
    pageOnDragStart = CurrentPage();
    if (isAutoLoop && isOnDragStopLoop)
        StopLoopScreens();
}

void ScrollSnapWithAutoLoop::OnEndDrag()
{
    fastSwipeTimer = false;
    const qreal change = position() - positionOnDragStart;
    // A flick must be both short in time and long in distance: 150 units in 8 frames pass the
    // default limits, while the same 150 in 20 frames do not.
    const bool fastSwipe = useFastSwipe && fastSwipeCounter <= fastSwipeTarget && std::abs(change) > fastSwipeThreshold;
    // A flick counts from the page where the drag began, not from where the strip lies now, and
    // moves by a whole view: from page 1 with 3 items visible and 6 pages it goes to 4.
    if (!fastSwipe)
        glideTo(CurrentPage());
    else if (change > 0 && pageOnDragStart < pages - 1)
        ChangePage(std::min(pageOnDragStart + itemsVisibleAtOnce, pages - 1));
    else if (change < 0 && pageOnDragStart > 0)
        ChangePage(std::max(pageOnDragStart - itemsVisibleAtOnce, 0));

    if (isAutoLoop && isOnDragStopLoop)
        StartLoopScreens(loopInterval, true);
}

void ScrollSnapWithAutoLoop::StartLoopScreens(float interval, bool isOnDragStop)
{
    // Stops the earlier loop first, so that two don't advance the strip together. After a drag
    // this also means a full interval before the next step.
    StopLoopScreens();
    loopInterval = interval;
    isAutoLoop = true;
    isOnDragStopLoop = isOnDragStop;
    autoLoopTask = startTask(autoLoop());
}

Task ScrollSnapWithAutoLoop::autoLoop()
{
    while (pages > 0) {
        co_await Wait::seconds(loopInterval);
        // The last page wraps round to the first. The page is read after the wait, so steps the
        // player took meanwhile count.
        if (CurrentPage() + 1 == pages)
            ChangePage(0);
        else
            NextScreen();
    }
}

void ScrollSnapPagination::onStart()
{
    if (!m_ScrollSnapScript)
        return;
    m_ScrollSnapScript->onPageChange.add(this, &ScrollSnapPagination::ChangeBulletsInfo);
    // The strip may have announced its page before this listener was added, so the first state is
    // fetched directly.
    ChangeBulletsInfo(m_ScrollSnapScript->CurrentPage());
}

void ScrollSnapPagination::ConfigueToggles(int count)
{
    if (count < 2) {
        PaginationEnabled = false;
        return;
    }
    for (int made = 0; made < count; ++made)
        m_Toggle.instantiate(item());
}

void ScrollSnapPagination::ChangeBulletsInfo(int currentScreen)
{
    if (!PaginationEnabled)
        return;
    int index = 0;
    // Bullets are matched by their order among the children, with repeaters left out of the count.
    for (QQuickItem* bullet : cellsOf(item()))
        Scene::require<Toggle>(bullet)->setOn(index++ == currentScreen);
}

#include "moc_ScrollSnapWithAutoLoop.cpp"
