/*
 * Turns a press, drag and release on the drag area into steps between three pages, and keeps the
 * toggles and the overlay in line with the scroll position. The press stores the finger and the
 * offset, the drag decides once whether the gesture belongs to this view or the outer one, and the
 * release steps a page if it was kept. NextPage and PreviousPage go through stepTo to GoToPage,
 * while onHorizontalValueChanged takes a position from outside.
 */
#include "ui/scrolling/ScrollBarValueController.h"

#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ScrollView.h"

REGISTER_QML_TYPE(ScrollBarValueController)

namespace {

constexpr int k_LastPage = 2;
constexpr float k_SecondPageFrom = 0.4f;
constexpr float k_LastPageFrom = 0.8f;

} // namespace

void ScrollBarValueController::onCreate()
{
    m_ScrollRect = require<ScrollView>();
    m_ScrollRect->setScrollable(false);
    m_DragArea->onPointerDown.add(this, &ScrollBarValueController::onPress);
    m_DragArea->onPointerMove.add(this, &ScrollBarValueController::OnDrag);
    m_DragArea->onPointerUp.add(this, &ScrollBarValueController::OnEndDrag);

    const auto loyalty = LoyaltyVO::FromUserData(Storage::GetInstance().m_UserDataDictionary);
    // Read once, at creation. Without loyalty data the flag is false, so the overlay can show.
    isUserLoyaltyHighestLevel = loyalty && loyalty->LoyaltyLevel() >= eLoyaltyLevel::Pos_Vantry;
}

void ScrollBarValueController::onPress(Vec2 finger)
{
    m_drag = Drag::Undecided;
    m_pressedAt = finger;
    m_offsetAtPress = m_ScrollRect->offset();
}

void ScrollBarValueController::OnDrag(Vec2 finger)
{
    constexpr float slop = 16;
    const Vec2 moved = finger - m_pressedAt;
    // The first 16 units decide nothing; after that the choice holds until the next press. A move
    // of (20, 5) gives across = 15, which goes to the outer view if scrollOtherHorizontally is set
    // and is kept here otherwise.
    if (m_drag == Drag::Undecided && moved.length() > slop) {
        const float across = std::abs(moved.x()) - std::abs(moved.y());
        m_drag = (scrollOtherHorizontally ? across > 0 : across < 0) ? Drag::Other : Drag::Own;
        // Unless the grab is kept, the outer view takes the touch over.
        m_DragArea->setKeepMouseGrab(m_drag == Drag::Own);
    }
    if (m_drag == Drag::Own && scrollOtherHorizontally) {
        m_ScrollRect->setOffset(m_offsetAtPress + QPointF(0, moved.y()));
        m_ScrollRect->setVerticalPosition(Math::clamp01(m_ScrollRect->verticalPosition()));
    }
}

void ScrollBarValueController::OnEndDrag(Vec2 finger)
{
    // The outer view looks at this before the next press reaches the area.
    m_DragArea->setKeepMouseGrab(false);
    if (m_drag != Drag::Own)
        return;
    if (finger.x() < m_pressedAt.x())
        NextPage();
    else
        PreviousPage();
}

int ScrollBarValueController::currentPage() const
{
    constexpr float farBeyond = 1.5f;
    const float x = m_ScrollRect->horizontalPosition();
    if (x >= 0 && x < k_SecondPageFrom)
        return 0;
    // An overscrolled 1.2 still gives the last page, and 0.5 gives page 1.
    return x > k_LastPageFrom && x <= farBeyond ? k_LastPage : 1;
}

void ScrollBarValueController::NextPage()
{
    stepTo(currentPage() + 1);
}

void ScrollBarValueController::PreviousPage()
{
    stepTo(currentPage() - 1);
}

void ScrollBarValueController::stepTo(int page)
{
    if (page < 0 || page > k_LastPage)
        return;
    GoToPage(page);
    updateToggles();
}

void ScrollBarValueController::GoToPage(int page)
{
    // Three equal pages leave two page widths of travel, so the middle page sits at 0.5.
    m_ScrollRect->setHorizontalPosition(page == k_LastPage ? 1 : page == 1 ? 0.5f : 0);
    OnHorizontalValueChanged(m_ScrollRect->horizontalPosition());
    updateOverlay(page);
}

void ScrollBarValueController::onHorizontalValueChanged(float pos)
{
    // Doesn't raise OnHorizontalValueChanged, so a listener that passes its value back here starts
    // no loop.
    m_ScrollRect->setHorizontalPosition(Math::clamp01(pos));
    updateToggles();
    updateOverlay(currentPage());
}

void ScrollBarValueController::updateToggles()
{
    const float x = m_ScrollRect->horizontalPosition();
    toggles[x < k_SecondPageFrom ? 0 : x < k_LastPageFrom ? 1 : k_LastPage]->setOn(true);
}

void ScrollBarValueController::updateOverlay(int page)
{
    Scene::setActive(m_LastColumnOverlay, page == k_LastPage && !isUserLoyaltyHighestLevel);
}

#include "moc_ScrollBarValueController.cpp"
