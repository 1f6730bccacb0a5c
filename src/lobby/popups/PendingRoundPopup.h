#pragma once

#include "ui/popups/BasicPopup.h"

class Button;
class Image;
class Label;

/// Hands over the winnings of a round that the player did not see to its end.
class PendingRoundPopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Image*, m_GameIcon);
    WIRED(Label*, m_CoinNumber);
    /// Unset, it is the popup's first button.
    WIRED_OPTIONAL(Button*, m_Collect);

    void InitPendingRoundPopup(int gameID, double coins, const QString& bonusID);
    void CallCollect();

private:
    void onCreate() override;

    QString m_BonusID;
};
