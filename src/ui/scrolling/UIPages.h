#pragma once

#include "engine/scene/Behaviour.h"

class Button;
class Label;

/// Shows the grid that it stands on one page at a time, by moving it sideways. Its object has the size of one page.
class UIPages : public Behaviour {
    Q_OBJECT

public:
    WIRED(Button*, m_BtnPre);
    WIRED(Button*, m_BtnNext);
    /// The distance between two pages.
    WIRED(float, m_PageWith) = 0;
    /// Counts its own children as the items when it starts.
    WIRED(bool, m_Auto) = false;
    WIRED_OPTIONAL(Label*, m_PageNumber);
    /// 0 works it out from `cellSize` on first use.
    WIRED(int, m_CountOfPage) = 0;
    WIRED(QSizeF, cellSize);

    /// `count` is the number of items.
    void SetTotalPage(int count);
    /// Pages count from 1.
    void SetPage(int page);

private:
    void onStart() override;
    void updateButtons();
    void updateLabel();

    int m_CurrentPage = 1;
    int m_TotalPage = 1;
};
