#pragma once

#include "backend/records/VEVAdezVO.h"
#include "core/events/EconomyEvents.h"
#include "ui/popups/BasicPopup.h"

class Label;
class ScrollView;

/// One VIP message to confirm, with the way to the contact page where the player has one.
class PopupVIPMessage : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Label*, m_TextSubject);
    WIRED(Label*, m_TextMessage);
    WIRED(ScrollView*, m_ScrollRect);
    WIRED_AS(QQuickItem*, VipContact, vipContact);

    void load() override;
    virtual void Show(const std::shared_ptr<VEVAdezVO::Message>& message);
    virtual void onReceiveGiftResponse(const SocialBonusCoinsCollectedEvent& event);
    Q_INVOKABLE void onConfirm();
    Q_INVOKABLE void onContactClicked();

    List<VEVAdezVO::Message::eMessageType> m_Type;
    int m_ID = 0;

protected:
    static int language();
    bool isPlain() const { return m_Type.contains(VEVAdezVO::Message::eMessageType::Message); }

private:
    void onStart() override;
};

/// A VIP gift: its rewards in one line, and a button that collects them.
class PopupVIPMessageCoins : public PopupVIPMessage {
    Q_OBJECT

public:
    WIRED(Label*, m_TextCoins);

    static inline const QString K_CrownSpriteAsset = R"(<sprite="VIP CROWN" index=0>)";

    void Show(const std::shared_ptr<VEVAdezVO::Message>& message) override;
    /// The rewards as the message lists them: each one's icon and amount.
    static QString RewardsLine(const List<std::shared_ptr<RewardItem>>& items);
};
