#pragma once

#include "ui/popups/BasicPopup.h"

class Button;
class Label;
class Toggle;
class SocialBonusLinkCollectedEvent;

/// Hands over a tournament prize that the backend holds as a pending round, and may share the win.
class TournamentCollectPrize : public BasicPopup {
    Q_OBJECT

public:
    /// Its parent is the rank row.
    WIRED(Label*, m_Rank);
    WIRED(Label*, m_Prize);
    /// Shown, with the row it stands in, only where sharing can do something: under Facebook sign-in.
    WIRED(Toggle*, m_ShareSwitch);
    WIRED(Button*, m_BtnCollect);
    WIRED(Button*, m_BtnClose);
    WIRED(Label*, m_Describe);
    /// The tournament's name, in its own label so that it reads as plain text.

    /// A rank of 0 or less hides the rank row.
    void Init(int rank, qint64 prize, const QString& pendingRoundID, const QString& tournamentName);

    void ClosePopup() override;

private:
    void onCreate() override;
    void OnShow() override;
    void Collect();
    void OnCollected(const SocialBonusLinkCollectedEvent& event);

    bool m_CanShare = false;
    qint64 m_PrizeValue = 0;
    QString m_PendingRoundID;
};
