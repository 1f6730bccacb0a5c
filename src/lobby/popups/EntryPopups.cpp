/*
 * Fills and closes a group of popups, and opens others on request. A popup lets its base load
 * first and then sets its labels from the player or from values given to it; collecting adds an
 * effect and closes it. The controller reports the stored way of signing in once, when it is
 * created, and from then on opens popups by name or in answer to the info button's event.
 */
#include "lobby/popups/EntryPopups.h"

#include "account/login/Offline.h"
#include "account/login/eSocialEnvType.h"
#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/Consts.h"
#include "core/audio/VOSource.h"
#include "core/events/LobbyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/Engine.h"
#include "engine/app/Config.h"
#include "engine/widgets/Label.h"
#include "lobby/rooms/LobbyRoomsPopup.h"
#include "platform/LinkSharing.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(WelcomePopup)
REGISTER_QML_TYPE(WelcomeChipPopup)
REGISTER_QML_TYPE(PopupJackpotEffect)
REGISTER_QML_TYPE(WheelBackToLobby)
REGISTER_QML_TYPE(WheelPopup)
REGISTER_QML_TYPE(LobbyUIController)
REGISTER_QML_TYPE(PromotionController)

namespace {

constexpr float k_StarScale = 0.6f;
constexpr float k_StarSeconds = 0.5f;
constexpr float k_LightTurn = -90;
constexpr float k_LightSeconds = 2;
constexpr float k_LightRest = 1;
const QString k_InfoPopup = PopupNameConst::PopupInfoBingoRooms;

void pulseStars(QQuickItem* group, float delay)
{
    for (QQuickItem* star : Scene::children(group)) {
        // The target is relative to each star's own size, so a star at 0.5 shrinks to 0.3 and one
        // at 1 to 0.6. Only the horizontal scale is read, and the result is used for the whole
        // star.
        const float scale = Transform(star).scale().x() * k_StarScale;
        Tween::scale(star, scale, k_StarSeconds).loops(Tween::k_Forever, Tween::Loop::Yoyo).delay(delay);
    }
}

} // namespace

void WelcomePopup::onCreate()
{
    m_AllowBackgroundClose = false;
}

void WelcomePopup::load()
{
    BasicPopup::load();
    m_TextLabel->setText(QString::number(SocialEngine::backend().user().WelcomeBonusAmount()));
    m_Voice->PlayVO(m_WelcomeLoop, true, 1.0f, 1.0f);
}

void WelcomePopup::OnCollect()
{
    EffectManager::getInstance()->Add("effect_popup_coins", eEffectLayer::PopupEffect);
    ClosePopup();
}

void WelcomeChipPopup::load()
{
    BasicPopup::load();
    m_AmountLabel->setText(QString::number(SocialEngine::backend().user().WelcomeChipsAmount()));
}

void WelcomeChipPopup::OnCollect()
{
    // The flag is cleared on collecting and not on loading, so a popup that was merely shown
    // leaves it set.
    Storage::GetInstance().UserData().set("is_first_login_chips", false);
    EffectManager::getInstance()->Add("effect_popup_chips", eEffectLayer::PopupEffect);
    ClosePopup();
}

void PopupJackpotEffect::onCreate()
{
    const Config& config = Config::current();
    shareLink = config.value("share.link").text();
    shareImage = config.value("share.image").text();
}

void PopupJackpotEffect::load()
{
    BasicPopup::load();
    pulseStars(m_StarsGroup1, 0);
    // The delay equals one shrinking, so the second group starts to shrink just as the first
    // begins to grow, and the two pulse in opposition.
    pulseStars(m_StarsGroup2, k_StarSeconds);
    // One round takes three seconds, two of turning and one of rest, and then starts over.
    Tween::sequence(this)
        .append(Tween::rotate(m_Light, k_LightTurn, k_LightSeconds))
        .appendInterval(k_LightRest)
        .loops(Tween::k_Forever, Tween::Loop::Restart);
    m_AmountLable->setText(Utils::FormatNumber(m_WinAmount));
}

void PopupJackpotEffect::Share()
{
    Platform::get<LinkSharing>().share({shareLink, shareTitle, shareDescription, shareImage}, this, {});
}

void WheelBackToLobby::onConfirm()
{
    // Naming the base class goes past the override below, so confirming does not call `OnClose`.
    BasicPopup::ClosePopup();
}

// This way of closing is the one that reports to `OnClose`, and it does so after the base has
// closed the popup.
void WheelBackToLobby::ClosePopup()
{
    BasicPopup::ClosePopup();
    if (OnClose)
        OnClose();
}

void WheelBackToLobby::Dismiss()
{
    // Closes without calling `OnClose`, for a caller that wants no reaction to it.
    BasicPopup::ClosePopup();
}

void WheelBackToLobby::SetRewardMsg(const QString& text)
{
    // The label may be absent, and the text is then dropped.
    if (RewardMsg)
        RewardMsg->setText(text);
}

void WheelPopup::onCreate()
{
    m_AllowBackgroundClose = false;
}

void LobbyUIController::onCreate()
{
    // The platform is looked at only when a backend exists. Platforms other than these two emit no
    // signal.
    if (SocialEngine::hasBackend()) {
        const eSocialEnvType platform = Storage::LoginPlatform();
        if (platform == eSocialEnvType::GoogleImpl)
            emit googleLogin();
        else if (platform == eSocialEnvType::GuestImpl)
            emit guestLogin();
    }
    Events::instance().AddListener(this, &LobbyUIController::OpenInfoPopup);
}

void LobbyUIController::OpenPopup(const QString& popupName)
{
    PopupManager::GetInstance()->AddClosablePopup(popupName);
}

void LobbyUIController::OpenRooms()
{
    // The check comes first, so a refusal leaves the rooms unopened.
    if (!Offline::Refuses("offline_rooms_text"))
        OpenPopup(LobbyRoomsPopup::k_Name);
}

void LobbyUIController::OpenInfoPopup(const UIInfoButtonClickedEvent&)
{
    // The waiting effect is removed in the callback that receives the popup, rather than right
    // after the request, so it can stay until the popup is there.
    PopupManager::GetInstance()->AddPopupAssetBundle(
        k_InfoPopup, [](BasicPopup*) { EffectManager::getInstance()->removeByName("effect_wait"); }, true, k_InfoPopup,
        true);
}

#include "moc_EntryPopups.cpp"
