// The framework's popups that need only a few lines each.
#pragma once

#include "ui/popups/BasicPopup.h"

class Button;
class Label;

/// Pages of information, of which each covers the ones before.
class InfoPopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED(List<QQuickItem*>, contents);
    WIRED_OPTIONAL_AS(Button*, Next, nextButton);
    WIRED_OPTIONAL_AS(Button*, Prev, prevButton);

    Q_INVOKABLE void next() { showPage((index + 1) % std::max(contents.count(), 1)); }
    Q_INVOKABLE void prev() { showPage(std::max(index - 1, 0)); }

private:
    void showPage(int page);

    int index = 0;
};

/// Tells of a new level, its prize and its bets.
class LevelupPopupWindow : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Label*, prizeLabel);
    WIRED(Label*, minBetLabel);
    WIRED(Label*, maxBetLabel);
    WIRED(Label*, levelLabel);

    void setLevel(int level, int reward);
};

/// Bars an account that is flagged as a duplicate: the only ways on are support and signing out.
class DuplicatePopup : public BasicPopup {
    Q_OBJECT

public:
    DuplicatePopup() { m_CanCloseByBackButton = false; }
    Q_INVOKABLE void onSupport();
    Q_INVOKABLE void onClose();
};

class PopupRateUs : public BasicPopup {
    Q_OBJECT

public:
    Q_INVOKABLE void RateUs();
    static void OpenAppStore();
};

/// Explains the system's tracking question before it is asked. Both buttons close it.
class AskATTPopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Button*, m_ContinueBtn);
    WIRED(Button*, m_CancelBtn);

private:
    void onStart() override;
};
