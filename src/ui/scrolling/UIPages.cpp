/*
 * Flips through a grid by shifting its own item sideways. SetTotalPage turns an item count into a
 * number of pages, and SetPage moves there and refreshes the buttons and the label.
 */
#include "ui/scrolling/UIPages.h"

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/Cells.h"

REGISTER_QML_TYPE(UIPages)

void UIPages::onStart()
{
    m_BtnPre->onClick.add(this, [this] { SetPage(m_CurrentPage - 1); });
    m_BtnNext->onClick.add(this, [this] { SetPage(m_CurrentPage + 1); });
    if (m_Auto)
        SetTotalPage(cellsOf(item()).count());
    updateButtons();
}

void UIPages::SetTotalPage(int count)
{
    // A 300 by 200 page with cells of 100 by 90 holds 3 * 2 = 6. A result above 0 is kept for
    // later calls.
    if (m_CountOfPage == 0 && !cellSize.isEmpty()) {
        m_CountOfPage = Math::truncate<int>(item()->width() / cellSize.width()) *
                        Math::truncate<int>(item()->height() / cellSize.height());
    }
    // Where no whole cell fits, each gets a page to itself.
    const int perPage = std::max(m_CountOfPage, 1);
    // Rounds up: 13 items at 6 to a page give 18 / 6 = 3 pages.
    m_TotalPage = (count + perPage - 1) / perPage;
    // Items added after the start may open the next page.
    updateButtons();
    updateLabel();
}

void UIPages::SetPage(int page)
{
    if (page <= 0 || page > m_TotalPage || page == m_CurrentPage)
        return;
    // Going from page 1 to 3 moves the item left by two page distances.
    item()->setX(item()->x() + m_PageWith * static_cast<float>(m_CurrentPage - page));
    m_CurrentPage = page;
    updateButtons();
    updateLabel();
}

void UIPages::updateButtons()
{
    m_BtnPre->setInteractable(m_CurrentPage != 1);
    m_BtnNext->setInteractable(m_CurrentPage != m_TotalPage);
}

void UIPages::updateLabel()
{
    if (m_PageNumber)
        m_PageNumber->setText(QString("%1/%2").arg(m_CurrentPage).arg(m_TotalPage));
}

#include "moc_UIPages.cpp"
