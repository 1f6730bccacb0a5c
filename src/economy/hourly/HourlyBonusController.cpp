/*
 * Runs the hourly bonus widget from a model that reads the backend's records and passes on its
 * answers. Each frame the controller asks for the time left and the number collected, and picks
 * the button face from them. Collecting and spinning share one flag that blocks further taps until
 * an answer, a failure or the closing of the wheel popup clears it. The model is created on start
 * unless the game is played offline.
 */
#include "economy/hourly/HourlyBonusController.h"

#include "account/login/Offline.h"
#include "backend/SocialImpl.h"
#include "backend/records/GameVO.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/CoreEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "economy/hourly/HourlyBonusViewPresentor.h"
#include "economy/hourly/HourlyCoinEffect.h"
#include "economy/offers/WheelVO.h"
#include "economy/shop/Shop.h"
#include "economy/wheels/WheelController.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

namespace HourlyBonus {

REGISTER_QML_TYPE(HourlyBonusController)

namespace {

const QString k_FreeWheel = "popup_prize_wheel";

} // namespace

HourlyBonusModel::HourlyBonusModel()
{
    SocialImpl& backend = SocialEngine::backend();
    Events::instance().AddListener<SocialHourlyCollectEvent>(this, [this] { HourlyCollect(); });
    // This event does not say here which wheel was spun, so the controller has to decide whether
    // the answer concerns it.
    Events::instance().AddListener<SocialWheelResponseEvent>(this, [this] { WheelCollect(); });
    m_Wheel = backend.GetWheelVo();
    m_GameVO = backend.GameVO();
    m_UserVO = backend.GetUserVO();
}

HourlyBonusModel::~HourlyBonusModel()
{
    // The controller also unsubscribes when it is destroyed; this covers a model that goes away by
    // another path.
    Unsubscribe();
}

void HourlyBonusModel::CallCollectHourly()
{
    SocialEngine::backend().CallCollectHourly();
}

void HourlyBonusModel::Unsubscribe()
{
    Events::instance().RemoveListeners(this);
}

double HourlyBonusModel::TimeTillHourlyCollect() const
{
    return m_GameVO->TimeTillHourlyCollect();
}

int HourlyBonusModel::BonusCollectedAmount() const
{
    return m_GameVO->BonusCount();
}

int HourlyBonusModel::BonusCollectedMaxAmount() const
{
    return m_GameVO->BonusCountMax();
}

double HourlyBonusModel::BonusAmount() const
{
    return m_UserVO ? m_UserVO->HourlyBonusAmount() : 0;
}

void HourlyBonusController::onStart()
{
    // Played offline there is no bonus to count down to or collect, and so no widget.
    if (Offline::IsPlaying())
        return item()->setVisible(false);
    m_Model = std::make_unique<HourlyBonusModel>();
    m_View = findInChildren<HourlyBonusViewPresentor>(Scene::Search::WithInactive);
    m_Model->HourlyCollect.add(this, &HourlyBonusController::onHourlyCollect);
    m_Model->WheelCollect.add(this, &HourlyBonusController::onWheelCollect);
    // A collect or a spin that came to nothing must not leave the buttons dead until the lobby is loaded again. The
    // bought wheel's failure is not theirs: it frees nothing that they still wait for.
    Events::instance().AddListener<SocialBonusRequestFailEvent>(this, [this](const SocialBonusRequestFailEvent& event) {
        if (event.param.get("action").text() == "collect_bonus")
            release();
    });
    Events::instance().AddListener<UIPopupCloseEvent>(this, [this](const UIPopupCloseEvent& event) {
        // Covers a wheel closed without a spin: no answer will come then, and this is what makes
        // the buttons work again.
        if (event.param.get("name").text() == k_FreeWheel)
            release();
    });
    m_View->SetPaidWheelOffered(m_Model->Wheel() != nullptr);
    updateState();
}

void HourlyBonusController::onDestroy()
{
    if (m_Model)
        m_Model->Unsubscribe();
}

void HourlyBonusController::onFrame()
{
    if (!m_Model)
        return;
    const double left = m_Model->TimeTillHourlyCollect();
    updateState();
    // Spin is what remains when the time is up and the count is full. With a maximum of 3, any
    // time left gives Timer, no time left with 2 collected gives Collect, and with 3 collected
    // gives Spin.
    eHourlyButtonState state = eHourlyButtonState::Spin;
    if (left != 0)
        state = eHourlyButtonState::Timer;
    else if (m_Model->BonusCollectedAmount() < m_Model->BonusCollectedMaxAmount())
        state = eHourlyButtonState::Collect;
    m_View->SetState(state);
}

// While the countdown runs, the indicators show what was collected; at zero they also count the
// one now waiting. Two collected shows 2, then 3 when the time is up. At a full 3 of 3 the view is
// given 4, so it must accept one more than the maximum.
void HourlyBonusController::updateState()
{
    const int collected = m_Model->BonusCollectedAmount();
    if (m_Model->TimeTillHourlyCollect() != 0)
        m_View->SetDayIndicatorsCollected(collected);
    else
        m_View->SetDayIndicatorsReady(collected + 1);
}

void HourlyBonusController::OnHourlyCollect()
{
    if (m_Clicked)
        return;
    // Set before the request, so that an answer arriving within the call can still clear it.
    m_Clicked = true;
    m_Model->CallCollectHourly();
}

void HourlyBonusController::onHourlyCollect()
{
    updateState();
    QQuickItem* effect = EffectManager::getInstance()->Add("effect_hourly_coins", eEffectLayer::PopupEffect);
    // The coins are optional decoration: if the effect or its coin part is missing, the collect
    // still completes and the flag is cleared.
    if (auto* coins = effect ? Scene::findInChildren<HourlyCoinEffect>(effect) : nullptr)
        coins->SetValue(SocialEngine::backend().GetUserVO()->HourlyBonusAmount());
    m_Clicked = false;
}

void HourlyBonusController::OnWheelSpin()
{
    // The free wheel opens once the whole cycle has been collected, and not while another request
    // is waiting.
    if (m_Clicked || m_Model->BonusCollectedAmount() != m_Model->BonusCollectedMaxAmount())
        return;
    m_Clicked = true;
    const auto onLoad = guarded(this, [this](BasicPopup* popup) {
        // A null popup means that the load failed. There will be no closing event to free the
        // buttons, so it is done here.
        if (!popup) {
            release();
            return;
        }
        if (auto* wheel = Scene::findInChildren<WheelController>(popup->item(), Scene::Search::WithInactive))
            wheel->InitFreeWheel();
        // The waiting effect goes once the popup is there and its wheel has been set up.
        EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait);
    });
    PopupManager::GetInstance()->AddPopupAssetBundle(k_FreeWheel, onLoad, false);
}

void HourlyBonusController::onWheelCollect()
{
    // With no tap waiting, the answer belongs to a wheel that was not opened from here, such as
    // the paid one, and is ignored.
    if (!m_Clicked)
        return;
    updateState();
    m_Clicked = false;
}

void HourlyBonusController::release()
{
    m_Clicked = false;
}

void HourlyBonusController::OnShowPurchase()
{
    // Passes on the offer the model took when it was built. It may be null, and onStart tells the
    // view whether there is one to show.
    WheelController::OpenPaidWheelOffer(m_Model->Wheel());
}

} // namespace HourlyBonus

#include "moc_HourlyBonusController.cpp"
