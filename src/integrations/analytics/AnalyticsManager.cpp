/*
 * Listens on the event bus and passes what happens in the game on to Firebase, Singular, Pushwoosh
 * and the action stream, each under its own event names. onCreate publishes the instance and
 * prepares Firebase; onStart subscribes the listeners, asks for the advertising id, reads the
 * install referrer and reports the app's opening. Counters and "first time" marks live in Storage,
 * so they aren't tied to one manager object.
 */
#include "integrations/analytics/AnalyticsManager.h"

#include "backend/SocialImpl.h"
#include "backend/contents/ProductVO.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/diagnostics/QAManager.h"
#include "core/events/AccountEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/CoreEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/events/FriendEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/RoomEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "integrations/analytics/AmazonManager.h"
#include "integrations/links/DeepLinkManager.h"
#include "platform/Analytics.h"
#include "platform/InstallReferrer.h"
#include "platform/Pushwoosh.h"
#include "platform/StoreProduct.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(AnalyticsManager)

namespace {

// From here on a player counts as won over.
constexpr int k_ConversionLevel = 17;
constexpr int k_ConversionSession = 75;

FirebaseAnalytics& firebase()
{
    return Platform::get<FirebaseAnalytics>();
}

void logScreenView(const QString& screenName)
{
    firebase().logEvent(FirebaseAnalytics::EventScreenView, {{FirebaseAnalytics::ParameterScreenName, screenName}});
}

void onPopupClosed()
{
    // While another popup is still open nothing is logged; once none is left, the view beneath
    // counts as the screen again.
    if (!PopupManager::GetInstance()->HasPopup())
        logScreenView(SocialEngine::instance->getCurrentViewName());
}

void onStatus(const SocialStatusEvent& event)
{
    // A status without the flag, or with something other than a boolean, leaves the switch as it
    // was. The test is on whether the flag is present, so false is passed on as well.
    if (const auto flag = event.param.get("send_kinesis_flag").tryBool(); flag && AmazonManager::Instance())
        AmazonManager::Instance()->phpKinesisFlag = *flag;
}

/// Invites and gifts are kept in the device's log only: no analytics service has a place for them yet.
void noteFriendsStart(const QString& what, const GameEvent& event)
{
    // A count that is missing or not a number is logged as 0.
    const Dict record{{"type", what}, {"friends_count", event.param.get("friends_count").tryInt().value_or(0)}};
    QA::Log("Friends analytics: " + QString::fromUtf8(Value(record).toJson()));
}

void noteFriendsAnswer(const QString& what, const SocialInviteResponseEvent& event)
{
    const Dict record{{"type", what},
                      {"status", static_cast<int>(event.Status)},
                      {"coins", event.CoinsGotten},
                      {"friends", event.FriendAmountInvited}};
    QA::Log("Friends analytics: " + QString::fromUtf8(Value(record).toJson()));
}

void onLowBalance(const UILowBalanceEvent& event)
{
    // Without parameters there is no type or action to report, so nothing is sent.
    if (event.param.empty())
        return;
    AnalyticsManager::PushwooshEvent(
        "low_balance", {{"type", event.param.get("type").text()}, {"action", event.param.get("action").text()}});
}

Dict priceOf(const StoreProduct& product)
{
    // Shared by checkout and purchase, so that both report price and currency in the same way.
    return {{FirebaseAnalytics::ParameterCurrency, product.isoCurrencyCode},
            {FirebaseAnalytics::ParameterPrice, product.localizedPrice}};
}

QString nameOfMachineType(const Value& type)
{
    static const List<QString> names{"Bingo", "Slot", "MultiPlayer"};
    // The number is an index into the names: 1 gives "Slot". A type that isn't a number becomes
    // -1, which is no index, and is reported by its own text, as is a number past the end such as
    // 7.
    const int number = type.tryInt().value_or(-1);
    return names.hasIndex(number) ? names[number] : type.text();
}

} // namespace

void AnalyticsManager::SingularEvent(const QString& name)
{
    Platform::get<Singular>().event(name);
}

void AnalyticsManager::PushwooshEvent(const QString& eventId, const Dict& attributes)
{
    QA::Log("PushwooshEvent: " + eventId);
    Platform::get<Pushwoosh>().postEvent(eventId, attributes);
}

void AnalyticsManager::SendEvent(const QString& actionKey)
{
    // Without an AmazonManager the action is dropped, not queued.
    if (const auto amazon = AmazonManager::Instance())
        amazon->SendEvent(actionKey);
}

void AnalyticsManager::onCreate()
{
    instance = this;
    // The answer comes through a callback, which captures nothing and so doesn't depend on this
    // manager still being there. The default app is opened only if the dependencies are available;
    // otherwise the status is logged.
    firebase().checkAndFixDependencies([](FirebaseAnalytics::DependencyStatus status) {
        if (status == FirebaseAnalytics::DependencyStatus::Available)
            firebase().openDefaultApp();
        else
            Log::error(Utils::Format("Could not resolve all Firebase dependencies: {0}", status));
    });
}

void AnalyticsManager::onStart()
{
    // Subscribes before the other steps, so events that they or their callbacks lead to find the
    // listeners in place.
    listen();
    requestAdvertisingId();
    // A referrer that can't be read is only logged, so the app's opening is still reported.
    try {
        ProcessInstallReferrer();
    } catch (const std::exception& error) {
        QA::LogError(QString("Failed to process install referrer. ") + error.what());
    }
    SingularEvent(AnalyticsConst::OpenApp);
}

void AnalyticsManager::onQuit()
{
    SendEvent("exit");
}

// Where no event type is named, the bus takes it from the handler's parameter; handlers without a
// parameter, and the lambdas, have theirs named. Several events may share a handler: a disconnect
// and leaving a multiplayer game both count as a session end, and both kinds of failed purchase
// send the same Pushwoosh event.
void AnalyticsManager::listen()
{
    Events& bus = Events::instance();
    // From login on, onLobbyButtonClicked no longer calls CallFirstEnterRoom, as long as nothing
    // sets the mark again.
    bus.AddListener<ServerLoginEvent>(this, [this] { isOnNoFirstGame = false; });
    bus.AddListener<ServerDisconnectEvent>(this, &AnalyticsManager::onSessionEnd);
    bus.AddListener<MultiplayerUserExitGame>(this, &AnalyticsManager::onSessionEnd);
    // Reported to Singular only; the action stream's "logout" has an event of its own, below.
    bus.AddListener<ServerLogoutEvent>(this, [] { SingularEvent(AnalyticsConst::Logout); });
    bus.AddListener<SocialStatusEvent>(this, &onStatus);
    bus.AddListener<AnalyticsServerLogoutEvent>(this, [] { SendEvent("logout"); });
    bus.AddListener<SocialLoginEvent>(this, &AnalyticsManager::onSignIn);
    bus.AddListener(this, &AnalyticsManager::onLevelUp);
    bus.AddListener<SocialHourlyCollectEvent>(this, [] { SingularEvent(AnalyticsConst::HourlyBonus); });
    bus.AddListener<SocialOnCollectWeeklyReward>(this, [] { PushwooshEvent("collect_weekly_mission"); });
    bus.AddListener(this, &AnalyticsManager::LogPurchaseStart);
    bus.AddListener(this, &AnalyticsManager::LogPurchase);
    bus.AddListener<UIPurchaseFail>(this, [] { PushwooshEvent("purchase_failed"); });
    bus.AddListener<ProcessPurchaseFailed>(this, [] { PushwooshEvent("purchase_failed"); });
    bus.AddListener(this, &AnalyticsManager::onLobbyButtonClicked);
    bus.AddListener<UIPopupOpenEvent>(
        this, [](const UIPopupOpenEvent& event) { logScreenView(event.param.get("name").text()); });
    bus.AddListener<UIPopupCloseEvent>(this, &onPopupClosed);
    bus.AddListener<UILowBalanceEvent>(this, &onLowBalance);
    bus.AddListener<SocialFriendInviteStartedEvent>(
        this, [](const SocialFriendInviteStartedEvent& event) { noteFriendsStart("gift_send_started", event); });
    bus.AddListener<SocialGiftInviteStartedEvent>(
        this, [](const SocialGiftInviteStartedEvent& event) { noteFriendsStart("invite_started", event); });
    bus.AddListener<SocialFriendInviteResponseEvent>(
        this, [](const SocialFriendInviteResponseEvent& event) { noteFriendsAnswer("invite", event); });
    bus.AddListener<SocialGiftInviteResponseEvent>(
        this, [](const SocialGiftInviteResponseEvent& event) { noteFriendsAnswer("gift_send", event); });
    bus.AddListener<SocialGiftCollectResponseEvent>(
        this, [](const SocialGiftCollectResponseEvent& event) { noteFriendsAnswer("gift_collect", event); });
}

void AnalyticsManager::requestAdvertisingId()
{
    Platform::get<AdvertisingIdentifier>().request(guarded(this, [this](const AdvertisingIdentifier::Answer& answer) {
        // The id follows a person across apps, and the log can be uploaded.
        QA::LogFormat("advertisingId *** {0} {1}", {answer.trackingEnabled, answer.error});
        // If tracking is off, AdvertisingID keeps the value it had.
        if (answer.trackingEnabled)
            AdvertisingID = answer.id;
    }));
}

// Passes the raw referrer, and a bonus id if it holds one, to DeepLinkManager. Exceptions aren't
// caught here but in onStart.
void AnalyticsManager::ProcessInstallReferrer()
{
    const bool isAvailable = OstrelNativePlugin::IsReffererAvailable();
    QA::LogFormat("Referrer available: {0}", {isAvailable});
    if (!isAvailable) {
        QA::LogFormat("Is firstInstall: {0}", {OstrelNativePlugin::IsFirstInstall()});
        return;
    }
    const QString referrer = OstrelNativePlugin::GetRefferer(OstrelNativePlugin::k_RawReferrer);
    QA::Log("Analytic Manager, Raw Referrer: " + referrer);
    DeepLinkManager::setReferrer(referrer);

    // An empty bonus id is not passed on, so it can't overwrite one that is already set.
    if (const QString bonusId = OstrelNativePlugin::GetRefferer(UTM_BONUS_ID); !bonusId.isEmpty()) {
        DeepLinkManager::setBonus_id(bonusId);
        QA::Log("Bonus ID from install referrer: " + bonusId);
    }
}

// The user id is set first, so that the events after it are counted for this player. A new player
// gets the sign-up events and then the login events as well; a returning one, or one whose record
// is absent, gets the login events only.
void AnalyticsManager::onSignIn()
{
    SetUserId();
    if (const SocialUserVO* user = SocialEngine::backend().GetUserVO(); user && user->IsNewUser())
        OnSignUpEvent();
    OnLoginEvent();
    Storage::save();
}

void AnalyticsManager::SetUserId()
{
    const QString userId = Storage::GetInstance().UserID();
    // Pushwoosh is given an id only if there is one, while Firebase below is given even an empty
    // one.
    if (!userId.isEmpty())
        Platform::get<Pushwoosh>().setUserId(userId);
    if (QAManager::instance && QAManager::instance->showQAGUI)
        Platform::get<Pushwoosh>().setIntTag("tester", 1);
    firebase().setUserId(userId);
}

void AnalyticsManager::OnSignUpEvent()
{
    SingularEvent(AnalyticsConst::SignUp);
    firebase().logEvent(FirebaseAnalytics::EventSignUp);
    SendEvent("signup");
    PushwooshEvent("first_login");
}

void AnalyticsManager::OnLoginEvent()
{
    firebase().logEvent(FirebaseAnalytics::EventLogin);
    SendEvent("signin");
    SingularEvent(AnalyticsConst::SignIn);
    // The prediction's own text serves as the event's name. Missing user data is treated as an
    // empty dictionary, and then no event is sent.
    const Value prediction = Storage::GetInstance().m_UserDataDictionary.value_or(Dict()).get("predict_ltv_type");
    if (!prediction.isNull())
        SingularEvent(prediction.text());
}

void AnalyticsManager::onLevelUp(const SocialLevelUpEvent& event)
{
    const int level = event.param["level"].toInt();
    firebase().logEvent(FirebaseAnalytics::EventLevelUp, {{FirebaseAnalytics::ParameterLevel, level}});
    // Compared for equality, so of all the level-ups only the one that reaches exactly 17 sends
    // the conversion event.
    if (level == k_ConversionLevel)
        firebase().logEvent(AnalyticsConst::ConvertionLevel);
    // Up to the limit each level has an event name of its own, with the number at its end. With a
    // limit of 20, level 20 sends both that and the general level-up event, and level 21 just the
    // general one.
    if (level <= m_SingularEventLevel)
        SingularEvent(AnalyticsConst::Level + QString::number(level));
    SingularEvent(AnalyticsConst::LevelUp);
    PushwooshEvent(AnalyticsConst::LevelUp, {{"level", level}});
}

void AnalyticsManager::onSessionEnd()
{
    // This call also advances the stored counter, so it must be made once for each session end.
    // The first and the 75th send an event; the others are only counted.
    const int count = GetSessionEndCountByPlayerPrefs();
    if (count == 1)
        firebase().logEvent(AnalyticsConst::FirstSessionEnd);
    else if (count == k_ConversionSession)
        firebase().logEvent(AnalyticsConst::ConvertionSession);
}

int AnalyticsManager::GetSessionEndCountByPlayerPrefs()
{
    // Starts from 0 when nothing is stored, so the first call returns 1.
    const int count = Storage::GetVar("SessionEndCount", 0) + 1;
    Storage::SetVar("SessionEndCount", count);
    return count;
}

void AnalyticsManager::onLobbyButtonClicked(const UILobbyButtonClicked& event)
{
    const int id = event.param["id"].toInt();
    // Comes before the reports below, while the mark that login clears is still set.
    if (isOnNoFirstGame)
        SocialEngine::backend().CallFirstEnterRoom(id);
    firebase().logEvent(AnalyticsConst::GameSelected, {{"game_id", id}});
    SingularEvent(AnalyticsConst::EnterRoom);
    // 0 stands for no game chosen yet. The id is stored at the first click, so later clicks leave
    // it alone and don't send first_select_game again.
    if (Storage::FirstPlayGameID() == 0) {
        Storage::setFirstPlayGameID(id);
        PushwooshEvent("first_select_game",
                       {{"game_id", id}, {"game_type", nameOfMachineType(event.param.get("type"))}});
    }
}

void AnalyticsManager::LogPurchaseStart(const onShopPurchaseInitiated& event)
{
    // Without a store product there is no price to report, so the checkout isn't logged at all,
    // unlike the purchase below.
    if (event.ProductStoreObject)
        firebase().logEvent(FirebaseAnalytics::EventBeginCheckout, priceOf(*event.ProductStoreObject));
}

void AnalyticsManager::LogPurchase(const onShopPurchaseComplete& event)
{
    // The shop is in the middle of a purchase, which a gap in its report must not break off.
    const StoreProduct storeProduct = event.ProductStoreObject ? *event.ProductStoreObject : StoreProduct();
    const ProductVO product = event.ProductVOObject ? *event.ProductVOObject : ProductVO();

    const Dict parameters = priceOf(storeProduct);
    // The value of the purchase is the price of the one product bought, added to the price and
    // currency from priceOf.
    parameters.set(FirebaseAnalytics::ParameterValue, storeProduct.localizedPrice);
    firebase().logEvent(FirebaseAnalytics::EventPurchase, parameters);
    Platform::get<Singular>().inAppPurchase("onShopPurchaseComplete", storeProduct,
                                            {{"id", product.ID}, {"hash", product.Hash}}, false);
    // The stored mark lets first_purchase go out for the first purchase only; the save that
    // follows comes after the mark is set, so that it is included.
    if (!Storage::Purchased()) {
        Storage::setPurchased(true);
        PushwooshEvent("first_purchase");
    }
    Storage::save();
}

#include "moc_AnalyticsManager.cpp"
