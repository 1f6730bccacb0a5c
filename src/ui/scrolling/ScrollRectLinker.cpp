/*
 * Passes the scroll positions that the leading view reports to the view on the same object, where
 * a subclass applies just x or just y. The link runs one way: nothing here moves the leader.
 */
#include "ui/scrolling/ScrollRectLinker.h"

#include "engine/widgets/ScrollView.h"

REGISTER_QML_TYPE(HorizontalScrollRectLinker)
REGISTER_QML_TYPE(VerticalScrollRectLinker)

void ScrollRectLinker::onCreate()
{
    // Without a leader the view simply stays unlinked.
    if (!controllingScrollRect)
        return;
    controllingScrollRect->onScroll.add(this, [this](Vec2 position) {
        const Vec2 limited(Math::clamp01(position.x()), Math::clamp01(position.y()));
        follow(*require<ScrollView>(), clamp ? limited : position);
    });
}

void HorizontalScrollRectLinker::follow(ScrollView& scrollRect, Vec2 position)
{
    scrollRect.setHorizontalPosition(position.x());
}

void VerticalScrollRectLinker::follow(ScrollView& scrollRect, Vec2 position)
{
    scrollRect.setVerticalPosition(position.y());
}

#include "moc_ScrollRectLinker.cpp"
