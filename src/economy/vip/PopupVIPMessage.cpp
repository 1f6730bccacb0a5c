/*
 * Shows a single VIP message and sends the player's confirmation or collection of it to the
 * backend. load() binds the answer's listener and plays the opening animation, Show() fills in the
 * texts and keeps the message's id, and onConfirm() sends that id. The popup then waits until
 * onReceiveGiftResponse closes it. The variant with coins reuses all of this and adds a crown and
 * a line of rewards.
 */
#include "economy/vip/PopupVIPMessage.h"

#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/StringExtensions.h"
#include "core/util/Utils.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/rewards/RewardKinds.h"
#include "economy/vip/PopupVIP.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(PopupVIPMessage)
REGISTER_QML_TYPE(PopupVIPMessageCoins)

namespace {

using Kind = RewardItem::RewardType;

// Both wheel kinds share one icon. A kind without an icon gives an empty string, so RewardsLine
// shows just its number.
QString iconOf(Kind kind)
{
    switch (kind) {
    case Kind::coins: return R"(<sprite="invite_coins" index=1>)";
    case Kind::chips: return R"(<sprite="balance_chip" index=1>)";
    case Kind::wheel:
    case Kind::wheel_purchased: return R"(<sprite="wheel" index=0>)";
    case Kind::puzzle: return R"(<sprite="puzzle_piece" index=1>)";
    case Kind::free_spin: return R"(<sprite="free_spin" index=0>)";
    case Kind::free_card: return R"(<sprite="free_card" index=0>)";
    case Kind::double_xp: return R"(<sprite="double_xp" index=0>)";
    case Kind::loyalty: return R"(<sprite="loyalty_point" index=1>)";
    default: return {};
    }
}

} // namespace

int PopupVIPMessage::language()
{
    return static_cast<int>(SettingsVO().LanguageCode());
}

void PopupVIPMessage::onStart()
{
    m_ScrollRect->setVerticalPosition(1);
}

void PopupVIPMessage::load()
{
    // From its opening, so that a quick answer still closes it and a gift cannot be collected twice.
    Events::instance().AddListener(this, &PopupVIPMessage::onReceiveGiftResponse);
    // The listener above must stay ahead of this return, or a popup without the default animation
    // would miss its answer.
    if (!defaultAnim)
        return;
    constexpr float startingSize = 0.6f;
    // Read before the scale is changed, since it is the tween's target. A popup at scale 1 starts
    // at 0.6 and grows back to 1, slightly overshooting on the way.
    const Vec2 fullSize = transform().scale();
    transform().setScale(fullSize * startingSize);
    Tween::scaleXY(item(), fullSize, 0.5f).ease(Ease::OutBack);
}

void PopupVIPMessage::Show(const std::shared_ptr<VEVAdezVO::Message>& message)
{
    m_TextSubject->setText(message->GetSubject(language()));
    m_TextMessage->setPlainText(StringExtensions::ParseHtmlNewLineTags(message->GetVIPMessage(language())));
    // onConfirm sends this id and onReceiveGiftResponse compares answers with it, so Show must run
    // before either.
    m_ID = message->ID;
    m_Type = message->MessageType;
    Scene::setActive(VipContact, Storage::GetInstance().IsShowContactPopup());
}

// Does not close the popup; that is left to the answer.
void PopupVIPMessage::onConfirm()
{
    EffectManager::getInstance()->AddEffect("effect_wait");
    SocialEngine::backend().CallConfirmVIPMessage(
        {{"id", m_ID}, {"action", "vip_club"}, {"type", isPlain() ? "confirm" : "collect"}});
}

void PopupVIPMessage::onReceiveGiftResponse(const SocialBonusCoinsCollectedEvent& event)
{
    const QString status = event.param.get("status").text();
    // A success must carry this message's id: with 12 showing, "ok" for 15 is ignored and "ok" for
    // 12 closes it. An error closes the popup whatever its id, and any other status leaves it
    // open.
    if (status == "error" || (status == "ok" && event.param.get("id").tryInt() == m_ID))
        ClosePopup();
}

void PopupVIPMessage::onContactClicked()
{
    PopupManager& popups = *PopupManager::GetInstance();
    // Asked again at the click, as LoadBackground removes the contact page when this setting is
    // off.
    if (Storage::GetInstance().IsShowContactPopup()) {
        if (auto* contact = popups.AddPopup<PopupVIP>("popup_vip", true, QString(), true))
            contact->LoadBackground();
    } else {
        popups.AddPopup("popup_zendesk", true, QString(), true);
    }
    popups.RemovePopup(this);
    // Kept last, so that nothing here uses the popup after its destruction is requested.
    destroyObject();
}

// Joins icon and amount for each item, with no separator. Coins of 500 and 20 loyalty points give
// the coin icon, the formatted 500, the loyalty icon and "20". An empty list gives an empty line.
QString PopupVIPMessageCoins::RewardsLine(const List<std::shared_ptr<RewardItem>>& items)
{
    QString line;
    for (const auto& item : items) {
        line += iconOf(item->Type);
        const auto* loyalty = dynamic_cast<const RewardLoyalty*>(item.get());
        // A loyalty reward without its item falls back to the general Value, like the other kinds.
        if (loyalty && loyalty->LoyaltyItem())
            line += QString::number(loyalty->LoyaltyItem()->AddLoyaltyPoint());
        else
            line += Utils::FormatNumber(item->Value);
    }
    return line;
}

void PopupVIPMessageCoins::Show(const std::shared_ptr<VEVAdezVO::Message>& message)
{
    // Comes first because it sets the plain subject, which the next line replaces with the crowned
    // one; in the other order the crown would be lost.
    PopupVIPMessage::Show(message);
    m_TextSubject->setText(K_CrownSpriteAsset + message->GetSubject(language()));
    m_TextCoins->setText(RewardsLine(message->RewardItems));
}

#include "moc_PopupVIPMessage.cpp"
