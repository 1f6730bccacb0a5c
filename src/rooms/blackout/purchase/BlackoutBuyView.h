#pragma once

#include "engine/Engine.h"
#include "rooms/connection/RoomRecords.h"

class Label;
class MessageUI;

/// The button of one price level. Its object is a `Button`, whose tap raises `UIClickBuyCard`.
class BlackoutBuyCardButton : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Price);
    WIRED(Label*, m_Win);
    WIRED(QQuickItem*, m_ImageCoin);
    WIRED(QQuickItem*, m_ImageChip);
    WIRED(QQuickItem*, m_FreeCardIcon);
    WIRED(Label*, m_FreeCardText);
    WIRED_OPTIONAL(QQuickItem*, m_ChipContent);

    void Init(const CardPrice& price);
    void InitFreeStates(int count);

private:
    void onCreate() override;

    std::optional<CardPrice> m_Data;
};

/// A button for each price level, which are those inside it, and the player's latest rounds.
class BlackoutBuyView : public Behaviour {
    Q_OBJECT

public:
    WIRED_AS(Template, WinMessageTemplate, winMessageTemplate);
    WIRED_AS(Template, NotWinMessageTemplate, notWinMessageTemplate);
    WIRED_AS(Template, WaitResultTemplate, waitResultTemplate);
    WIRED(QQuickItem*, m_MessageParent);

    void Init(const List<CardPrice>& prices);
    void ShowHistory(const List<RoundVO>& rounds);
    /// Puts the round on top, in place of its earlier message.
    void UpdateHistory(const RoundVO& round, bool isPlaying);
    void AddSpecialRound(const RoundVO& round, const Template& message);

private:
    void onCreate() override;
    MessageUI* addMessage(const RoundVO& round, const Template& message);
    const Template& resultTemplate(const RoundVO& round) const;

    List<Ref<BlackoutBuyCardButton>> m_BuyCardButtons;
    /// In the order they were added.
    List<Ref<MessageUI>> m_MessageUIs;
};
