// The counters that follow the player's coins and trophies.
#pragma once

#include "economy/balance/BalanceCounter.h"

class Button;

namespace BalanceBar {

class BalanceBaseBar : public BalanceCounter {
    Q_OBJECT

public:
    WIRED_OPTIONAL(Button*, m_AddBtn);

    virtual double GetBalance() const { return 0; }
    /// Counts up to the balance less `fakeAmount`, the part that is not to be shown yet. Where there is nothing to
    /// count up, it shows the whole balance at once.
    void UpdateBalanceLabel(double fakeAmount = 0, float time = 1);

protected:
    void onEnable() override { show(GetBalance()); }
    void onStart() override;
    virtual void OnClickAddBtn() {}
};

class CoinsBalanceBar : public BalanceBaseBar {
    Q_OBJECT

public:
    double GetBalance() const override;
    Q_INVOKABLE void OpenBuyCoinsPopup();

private:
    void onStart() override;
    void OnClickAddBtn() override { OpenBuyCoinsPopup(); }
};

class TrophyBalanceBar : public BalanceBaseBar {
    Q_OBJECT

public:
    double GetBalance() const override;

private:
    void onStart() override;
};

} // namespace BalanceBar
