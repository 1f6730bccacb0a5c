/*
 * Takes a wheel popup from its set-up through the spin request to the collected prize, and keeps
 * track of spins that outlive their popup. A set-up call lays out the labels, finds the stage and
 * links the sounds; a click then goes through askSpin to WheelModel, which lists a Spin in
 * SpinsOut before the request leaves. The answer comes as an event and is heard twice: SpinsOut
 * records it in the Spin, and the controller that awaits it turns the disc. The end of the spin
 * reveals the prize, and collecting it raises the stored result. PrizeCollected marks the spin as
 * counted, so that Leave does not raise the same result again.
 */
#include "economy/wheels/WheelController.h"

#include "backend/SocialImpl.h"
#include "backend/contents/ProductVO.h"
#include "backend/records/SocialUserVO.h"
#include "core/audio/SoundManager.h"
#include "core/audio/VOSource.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "economy/offers/WheelVO.h"
#include "economy/shop/Shop.h"
#include "economy/wheels/HourlyWheelScript.h"
#include "economy/wheels/WheelPrizeViews.h"
#include "economy/wheels/WheelScreens.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

#include <QQuickItem>

namespace HourlyBonus {

REGISTER_QML_TYPE(WheelController)

namespace {

bool shopSells()
{
    const auto& shop = SocialEngine::backend().Shop;
    return shop && shop->GetState() == Shop::eShopState::BILLING_SUPPORT;
}

WheelController* controllerOf(BasicPopup* popup)
{
    // Inactive objects are searched too, so the controller is found even while its part of the
    // popup is hidden.
    return popup ? Scene::findInChildren<WheelController>(popup->item(), Scene::Search::WithInactive) : nullptr;
}

// Answers and failures carry these names as their "action", and a spin is matched to its answer by
// that name alone.
const QString k_FreeSpin = "collect_bonus";
const QString k_PurchasedSpin = "collect_purchased_wheel";
/// How long a spin's answer may take before the wheel offers to be left.
constexpr double k_LateAnswerSeconds = 2;

void removeSpinner()
{
    EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait);
}

/// Links `handler` to `source` for its first call only.
void once(Callbacks<>& source, QObject* owner, std::function<void()> handler)
{
    // The flag is shared because a std::function may be copied, and all copies have to see the
    // same first call.
    auto fired = std::make_shared<bool>(false);
    source.add(owner, [fired, handler = std::move(handler)] {
        // The flag is set before the handler runs, so a handler that raises the source again is
        // not entered twice.
        if (!std::exchange(*fired, true))
            handler();
    });
}

} // namespace

/// A spin from its request until its prize is in the balances.
struct WheelModel::Spin {
    QString action;
    Dict result;
    // The result is raised on departure only when this and isPopupGone both hold, in whichever
    // order they come: answer tests the one, Leave the other. If the popup goes after one second
    // and the answer comes after three, answer does the counting.
    bool isAnswered = false;
    bool isPopupGone = false;
    bool isCounted = false;

    void count()
    {
        // PrizeCollected sets this flag without raising anything, because the controller raises
        // the result itself; a later count then stops here.
        if (std::exchange(isCounted, true))
            return;
        Events::instance().Raise(ServerUserUpdateEvent(result));
        Events::instance().Raise(CommonUpdateCoins());
    }
};

namespace {

/// The spins whose answers are out, in the order they were asked for. It outlives every popup.
class SpinsOut : public Tracked {
public:
    static SpinsOut& instance()
    {
        static SpinsOut spins;
        return spins;
    }

    void add(const std::shared_ptr<WheelModel::Spin>& spin) { m_Spins.push_back(spin); }

private:
    SpinsOut()
    {
        Events& events = Events::instance();
        events.AddListener<SocialWheelResponseEvent>(Owner(this), [this](const SocialWheelResponseEvent& event) {
            if (const auto spin = take(event.param.get("action").text()))
                answer(*spin, event.param);
        });
        // A failed spin is only taken off the list. It stays unanswered, so Leave has nothing to
        // count for it.
        events.AddListener<SocialBonusRequestFailEvent>(
            Owner(this), [this](const SocialBonusRequestFailEvent& event) { take(event.param.get("action").text()); });
        // The requests of an earlier sign-in died with its backend client.
        events.AddListener<SocialLoginEvent>(Owner(this), [this] { m_Spins.clear(); });
    }

    std::shared_ptr<WheelModel::Spin> take(const QString& action)
    {
        // Of two spins with the same action, the one asked for first gets the first answer. An
        // answer that matches no listed spin yields null and is ignored.
        const auto spin = m_Spins.firstWhere([&](const auto& each) { return each->action == action; });
        if (spin)
            m_Spins.removeOne(spin);
        return spin;
    }

    static void answer(WheelModel::Spin& spin, const Dict& result)
    {
        spin.isAnswered = true;
        // The result has to be stored before count, which raises it.
        spin.result = result;
        const auto& shop = SocialEngine::backend().Shop;
        // The bought wheel is removed on the answer and not on the request, so a refused spin
        // leaves it in the shop.
        if (spin.action == k_PurchasedSpin && shop)
            shop->RemovePurchasedWheel();
        if (spin.isPopupGone)
            spin.count();
    }

    List<std::shared_ptr<WheelModel::Spin>> m_Spins;
};

} // namespace

void WheelModel::send(const QString& action)
{
    // The model and SpinsOut share the spin, so it survives the popup while its answer is out.
    m_Spin = std::make_shared<Spin>(Spin{.action = action});
    SpinsOut::instance().add(m_Spin);
}

void WheelModel::SpinWheel()
{
    // The spin is listed before the request goes out, so that even an immediate answer finds it.
    send(k_FreeSpin);
    SocialEngine::backend().CallWheelSpin();
}

void WheelModel::SpinPurchasedWheel()
{
    send(k_PurchasedSpin);
    SocialEngine::backend().CallPurchasedWheelSpin();
}

void WheelModel::PrizeCollected()
{
    if (m_Spin)
        m_Spin->isCounted = true;
}

void WheelModel::Leave()
{
    if (!m_Spin)
        return;
    m_Spin->isPopupGone = true;
    if (m_Spin->isAnswered)
        m_Spin->count();
}

void WheelController::OpenPaidWheelOffer(const std::shared_ptr<WheelVO>& wheel, bool inFront)
{
    if (!wheel || !shopSells())
        return;
    // The lambda holds the wheel itself, which keeps it alive until the popup has loaded.
    const auto onLoad = [wheel](BasicPopup* popup) {
        if (!popup)
            return;
        if (WheelController* controller = controllerOf(popup)) {
            // The labels have to be laid out first, because InitUseExternalData ends in InitUI,
            // which looks up the label to park the disc on.
            controller->SetWheelValues(wheel->GetOpenProduct());
            controller->InitUseExternalData(wheel);
        }
        removeSpinner();
    };
    const QString name = "popup_prize_paid_wheel";
    PopupManager::GetInstance()->AddPopupAssetBundle(name, onLoad, true, inFront ? name : QString(), inFront);
}

void WheelController::onCreate()
{
    Scene::setActive(m_Prize, false);
    m_WheelSpinScript = findInChildren<HourlyWheelScript>(Scene::Search::WithInactive);
    Events::instance().AddListener<SocialWheelResponseEvent>(this, [this](const SocialWheelResponseEvent& event) {
        // Other wheels' answers pass by here. The awaited action is cleared before the disc
        // starts, so a second answer of the same kind does not start it again.
        if (!m_AwaitedAction.isEmpty() && event.param.get("action").text() == m_AwaitedAction) {
            stopAwaiting();
            onUIStartSpinEvent(event.param);
        }
    });
    Events::instance().AddListener<SocialBonusRequestFailEvent>(this, [this](const SocialBonusRequestFailEvent& event) {
        if (!m_AwaitedAction.isEmpty() && event.param.get("action").text() == m_AwaitedAction) {
            // Refused or lost: the player may spin again.
            firstClick = false;
            // This comes after firstClick is reset, because it emits the signal on which the
            // template reads spinAsked again.
            stopAwaiting();
        }
    });
}

void WheelController::onStart()
{
    // The screen is known only once a set-up has run, so the stage is shown here only if that
    // happened before the start.
    if (m_WheelScreen)
        m_WheelScreen->Show();
}

void WheelController::onDestroy()
{
    Events::instance().RemoveListeners(this);
    // Leaving is reported here and not in ClosePopup, because the collect methods close the popup
    // without calling ClosePopup.
    m_Model.Leave();
}

BasicPopup* WheelController::popup() const
{
    return findInParents<BasicPopup>();
}

void WheelController::InitFreeWheel()
{
    m_WheelSpinScript->InitUI();
    // linkHandlers uses the screen without a test, so it has to be found first.
    m_WheelScreen = findInChildren<WheelScreenViewPresenter>(Scene::Search::WithInactive);
    SoundManager::Instance->StopMusic();
    linkHandlers();
}

void WheelController::SetPurchasedWheel(const std::shared_ptr<ProductVO>& product)
{
    // Set this before InitUI runs: it decides there what the close button does, and later which
    // request askSpin sends.
    IsPurchased = true;
    m_WheelSpinScript->SetSpinValues(product);
}

void WheelController::SetWheelValues(const std::shared_ptr<ProductVO>& product)
{
    m_WheelSpinScript->SetSpinValues(product);
}

void WheelController::InitUseExternalData(const std::shared_ptr<WheelVO>& wheel)
{
    m_Wheel = wheel;
    if (!m_Wheel)
        return ClosePopup();
    // A purchased wheel takes its first product, and every other type the product that is open
    // now.
    m_Product = m_Wheel->Type == ExternalContentVO::TypeEnum::wheel_purchased ? m_Wheel->GetProductVoForIndex(0)
                                                                              : m_Wheel->GetOpenProduct();
    InitUI();
}

void WheelController::InitUseLocalData()
{
    SocialImpl& backend = SocialEngine::backend();
    // The purchased wheel comes first, then one given through InitWheel, then the backend's
    // current wheel. Without any of them the popup closes.
    if (IsPurchased)
        m_Wheel = backend.GetWheelPurchasedVo();
    if (!m_Wheel)
        m_Wheel = backend.GetWheelVo();
    if (!m_Wheel)
        return ClosePopup();
    m_Product = m_Wheel->Type == ExternalContentVO::TypeEnum::wheel_purchased ? m_Wheel->GetProductVoForIndex(0)
                                                                              : m_Wheel->GetOpenProduct();
    InitUI();
}

void WheelController::InitPaidWheel(const std::shared_ptr<ProductVO>& product)
{
    m_Product = product;
    // This lays out the labels, which InitUI needs to park the disc.
    SetPurchasedWheel(product);
    InitUI();
}

void WheelController::InitUI()
{
    try {
        m_WheelScreen = findInChildren<WheelScreenViewPresenter>(Scene::Search::WithInactive);
        // Only the paid stage needs the product, the close button and the prompt; with another
        // stage just the music and the handlers are set up.
        if (auto* screen = qobject_cast<PaidWheelScreenViewPresenter*>(m_WheelScreen.get())) {
            const auto item = m_Product ? m_Product->GetItemWheel() : nullptr;
            screen->Init(m_Product, IsPurchased);
            // A bought wheel closes without a question, since it is used up only when its spin is
            // answered. An offer has to have a price, and asks before it closes.
            if (IsPurchased) {
                screen->m_CloseBtn->onClick.add(this, [this] { ClosePopup(); });
            } else if (!m_Product || m_Product->PriceWithCurrencyString.isEmpty()) {
                return ClosePopup();
            } else {
                screen->m_CloseBtn->onClick.add(this, [this] { showLeaveDialog(); });
            }
            if (!item)
                return;
            // The disc starts with the item's largest value at the top.
            m_WheelSpinScript->SetStartOnLabel(item->GetMaxValue());
            m_WheelSpinScript->ShowBlackInner(item->BlackWedgeIndex);
            screen->m_PaidWheelPrompt->OnClick = [this] { OnSpinPaidWheelClicked(); };
        }
        SoundManager::Instance->StopMusic();
        linkHandlers();
    } catch (const std::exception& error) {
        QA::LogError(QString("WheelController Init Error (ClosePopup) ") + error.what());
        ClosePopup();
    }
}

void WheelController::linkHandlers()
{
    // Each call links a new set with fresh flags, so a popup has to be set up only once or its
    // sounds would double.
    once(m_WheelScreen->ElementsAppear, this, [this] { onElementAppear(); });
    once(m_WheelScreen->TurnLightsOn, this, [this] { onLightsOn(); });
    once(m_WheelSpinScript->FinishedSpinning, this, [this] { onFinishSpin(); });
    once(m_WheelSpinScript->StartSpinning, this, [this] { onStartSpin(); });
    once(m_PrizeViewPresenter->CoinStackAppear, this, [this] { onCoinStack(); });
    once(m_PrizeViewPresenter->PrizeAppears, this, [this] { onPrizeAppear(); });
    once(m_PrizeViewPresenter->TurnLightsOn, this, [this] { onPrizeLightsOn(); });
}

void WheelController::onElementAppear()
{
    VOSource::PlayAndDisposeGlobal(m_ElementsAppear);
}

void WheelController::onLightsOn()
{
    m_MusicSource->PlayDelayVO(m_LightsSwitchedOn, true, 0.7f, false);
}

void WheelController::onStartSpin()
{
    m_MusicSource->PlayVO(m_SpinSound, true, 1.0f);
}

void WheelController::onCoinStack()
{
    VOSource::PlayAndDisposeGlobal(m_CoinsFall);
}

void WheelController::onPrizeAppear()
{
    m_MusicSource->PlayVO(m_WinScreenMusic, true, 1.0f);
}

void WheelController::onPrizeLightsOn()
{
    VOSource::PlayAndDisposeGlobal(m_LightsSwitchedOn, 0.7f);
}

void WheelController::onFinishSpin()
{
    m_MusicSource->PlayVO(m_WinStopSound, true, 1.0f);
    // The prize appears only when the lights have gone out.
    m_WheelScreen->TurnOffLights([this] { Scene::setActive(m_Prize, true); });
}

void WheelController::ClosePopup()
{
    // The set-up stopped the lobby's music, so each way out has to start it again.
    SoundManager::Instance->StopMusic();
    SoundManager::Instance->PlayMusic(m_LobbyMusic);
    if (BasicPopup* own = popup())
        own->ClosePopup();
}

void WheelController::showLeaveDialog()
{
    const auto item = m_Product ? m_Product->GetItemWheel() : nullptr;
    TextDialoguePopup* dialog =
        ComPopupUtils::AddTextDialoguePopup("wheel_exist_title", "", "wheel_exist_yes", "wheel_exist_no",
                                            guarded(this, [this] { ClosePopup(); }), true, true);
    // The warning names the value the disc was parked on, or 0 when the product has no wheel item.
    const QString top = QString::number(item ? item->GetMaxValue() : 0);
    dialog->InitMsg(Localization::Localize("wheel_close_popup_warning") + "\n" + top +
                    "<sprite=\"icon_coins\" index=0>");
}

void WheelController::askSpin()
{
    firstClick = true;
    emit spinAskedChanged();
    // This is set before the request is sent, so that the answer is recognised however early it
    // comes.
    m_AwaitedAction = IsPurchased ? k_PurchasedSpin : k_FreeSpin;
    // An answer or a failure within two seconds clears the awaited action, and the timer then
    // changes nothing. A later answer is still accepted: it takes the late flag back and spins the
    // disc.
    callLater(k_LateAnswerSeconds, [this] {
        if (m_AwaitedAction.isEmpty())
            return;
        m_AnswerIsLate = true;
        emit spinAskedChanged();
    });
    if (IsPurchased)
        m_Model.SpinPurchasedWheel();
    else
        m_Model.SpinWheel();
}

void WheelController::stopAwaiting()
{
    // firstClick is left alone here: after an answer it stays true and blocks another spin, and
    // the failure handler resets it itself.
    m_AwaitedAction.clear();
    m_AnswerIsLate = false;
    emit spinAskedChanged();
}

void WheelController::OnSpinClick()
{
    if (!firstClick)
        askSpin();
}

void WheelController::OnSpinPaidWheelClicked()
{
    if (firstClick)
        return;
    if (IsPurchased)
        return askSpin();
    if (!m_Product)
        return QA::LogError("m_Product == null");
    // Buying does not set firstClick, so the prompt can be clicked again if the purchase is given
    // up.
    SocialEngine::backend().Shop->Buy(m_Product, eBuyInitiator::Promotion);
    QA::Log("buy wheel storeID: " + m_Product->StoreID);
}

void WheelController::onUIStartSpinEvent(const Dict& result)
{
    // The whole answer is kept, because collectPrize raises it for the balances.
    m_SpinResult = result;
    if (m_WheelScreen)
        m_WheelScreen->ResetSpinButton();
    // The model has used up a purchased wheel: that outlives the popup.
    const Value value = result.get("value");
    // Without a usable value the disc stays still, but the spin counts as answered, so its result
    // is raised when the popup goes.
    if (value.isNull()) {
        QA::LogError("a wheel's answer without its value");
        return;
    }
    bool isNumber = false;
    // "25000" gives 25000; an empty text or "2.5" clears isNumber.
    m_Model.ValueToRewardForWheel = value.text().toLongLong(&isNumber);
    if (!isNumber) {
        QA::LogError("a wheel's answer without its value");
        return;
    }
    // The amount shown comes from the answer, not from the label where the disc stops.
    m_CoinPrizeAmount->setText(Utils::FormatBalance(static_cast<double>(m_Model.ValueToRewardForWheel)));
    m_WheelSpinScript->StartSpin(m_Model.ValueToRewardForWheel);
}

void WheelController::collectPrize()
{
    firstCollectCall = true;
    // This has to come before the popup closes, or Leave would raise the same result a second
    // time.
    m_Model.PrizeCollected();
    EffectManager::getInstance()->Add("effect_popup_coins", eEffectLayer::PopupEffect);
    Events::instance().Raise(ServerUserUpdateEvent(m_SpinResult));
}

void WheelController::OnCollect()
{
    if (firstCollectCall)
        return;
    collectPrize();
    Events::instance().Raise(UICollectWheelReward({{"IsPurchased", IsPurchased}}));
    SoundManager::Instance->StopMusic();
    SoundManager::Instance->PlayMusic(m_LobbyMusic);

    const SocialUserVO* user = SocialEngine::backend().GetUserVO();
    // The next offer needs a wheel, a shop that sells and a user who may buy. After InitFreeWheel
    // alone m_Wheel is empty, so no offer follows unless InitWheel gave one.
    if (m_Wheel && shopSells() && user && !user->IsUserPurchaseBlocked()) {
        // Only the wheel is captured and not this controller, whose popup is closed below while
        // the next one may still be loading.
        const auto wheel = m_Wheel;
        const auto onLoad = [wheel](BasicPopup* next) {
            if (WheelController* controller = controllerOf(next)) {
                // The labels come first again. The new controller is not marked as purchased, so
                // InitUseLocalData takes the backend's current wheel.
                controller->m_WheelSpinScript->SetSpinValues(wheel->GetOpenProduct());
                controller->InitUseLocalData();
            }
            if (next)
                removeSpinner();
        };
        PopupManager::GetInstance()->AddPopupAssetBundle("popup_prize_paid_wheel", onLoad, false);
    }
    if (BasicPopup* own = popup())
        own->ClosePopup();
}

// Collects as OnCollect does, but raises no UICollectWheelReward and opens no further offer.
void WheelController::OnPaidWheelCollect()
{
    if (firstCollectCall)
        return;
    collectPrize();
    SoundManager::Instance->StopMusic();
    SoundManager::Instance->PlayMusic(m_LobbyMusic);
    if (BasicPopup* own = popup())
        own->ClosePopup();
}

} // namespace HourlyBonus

#include "moc_WheelController.cpp"
