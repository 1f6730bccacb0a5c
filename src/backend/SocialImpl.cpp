// The session: requests in general, the status, logging out, and the reports that need no answer.
#include "backend/SocialImpl.h"

#include "backend/Replies.h"
#include "backend/RequestRunner.h"
#include "backend/records/GameVO.h"
#include "backend/records/LobbyVO.h"
#include "backend/records/SettingsVO.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/FriendEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/shop/Shop.h"
#include "engine/app/Config.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "platform/InstallReferrer.h"
#include "progression/missions/MissionModel.h"
#include "progression/tournaments/TournamentData.h"
#include "ui/effects/EffectManager.h"

using Replies::isOk;

namespace {

/// Leaves nothing of the player on the device but the guest token.
void forgetPlayer()
{
    Storage::setPrefferedLoginMethod(eSocialEnvType::Default);
    Storage::GetInstance().Clean();
    Storage::CleanStorage();
}

// Serves both a request that failed and a reply that could not be used. Listeners are told only
// "failed"; the details are left to the log.
void onCallStatusError(const Dict& /*error*/)
{
    Events::instance().Raise(SocialStatusEvent{{"status", "failed"}});
}

// Flattens the reply into the table that SocialStatusEvent carries. An entry that cannot be read
// throws Error, which onCallStatus() catches.
Dict readStatus(const Dict& reply)
{
    const Dict status{{"status", reply["status"]}};
    // Set only if the backend sent it, so a listener can tell an absent flag from one that is
    // false.
    if (reply.contains("send_kinesis_flag"))
        status.set("send_kinesis_flag", reply["send_kinesis_flag"].toBool());
    status.set("maintenance", reply["maintenance"]);
    Replies::copyPresent(reply, status, {"track_device_id"});

    // The reply has one section for each platform; only the running one's counts, and its entries
    // move to the top level, so "app_url" is found beside "status".
    const Value platform = reply["platform"][nameOf(Storage::Platform())];
    status.set("app_url", platform["app_url"].text());
    status.set("force_update", platform["force_update"].toBool());
    status.set("app_version", platform["app_version"].text());
    status.set("facebook_scope", reply["facebook_scope"].text());
    return status;
}

void onCallStatus(const Dict& reply)
{
    // The whole reply is read before anything is stored or announced, so an unusable one leaves
    // the stored Facebook scope alone.
    std::optional<Dict> status;
    try {
        status = readStatus(reply);
    } catch (const Error& error) {
        Log::error(QString("The status reply cannot be used: ") + error.what());
        return onCallStatusError(reply);
    }
    // "email,user_friends" becomes two entries.
    Storage::GetInstance().m_FacebookScope = status->get("facebook_scope").text().split(',');
    Events::instance().Raise(SocialStatusEvent(*status));
}

// Receives failures too, since CallDeleteUser() passes it for both outcomes. A failure's table
// holds only "error", so it stops at the first check, with nothing forgotten and no event raised.
// A refusal with a status keeps the player's data as well, but is announced.
void OnDeleteUser(const Dict& reply)
{
    if (!reply.contains("status"))
        return Log::error("Delete User Server data no status");
    if (isOk(reply)) {
        forgetPlayer();
        // forgetPlayer() keeps the guest token, which must not outlive the account that was
        // deleted.
        Storage::setGuestAccessToken("");
    }
    Events::instance().Raise(OnServerDeleteUser(isOk(reply)));
}

} // namespace

// The runner keeps a reference to this client, so it must not be used after the client is gone.
SocialImpl::SocialImpl() : m_Requests(std::make_shared<RequestRunner>(*this)) {}

SocialImpl::~SocialImpl() = default;

QString SocialImpl::className() const
{
    return envType() == eSocialEnvType::Default ? "SocialImpl" : nameOf(envType());
}

QString SocialImpl::ApiURL()
{
    // An unexpected app id is only logged; the configured address is returned all the same.
    const Config& config = Config::current();
    const QString appId = config.value("facebook.appId").text();
    if (appId != config.value("facebook.productionAppId").text())
        Log::error("error app id: " + appId);
    return config.apiUrl;
}

QString SocialImpl::BotURL()
{
    // Before sign-in there is no user data, so the lookup falls back on an empty table.
    return Storage::GetInstance().m_UserDataDictionary.value_or(Dict()).get("cdn_host").text();
}

void SocialImpl::callAPI(const QString& api, const Dict& getParam, const Dict& postParam, APICallback callback,
                         APICallback errorCallback, int retry)
{
    // The fields are given by position and end at the number of retries, where -1 means the number
    // in the settings. The request is therefore neither awaited nor keeps the countdown, and a
    // time-out that ends it goes to errorCallback.
    m_Requests->send({api, getParam, postParam, std::move(callback), std::move(errorCallback), retry});
}

void SocialImpl::callForVerdict(const Dict& query, const Dict& form, APICallback onReply, APICallback onError)
{
    callForVerdict("cmd.php", query, form, std::move(onReply), std::move(onError));
}

void SocialImpl::callForVerdict(const QString& api, const Dict& query, const Dict& form, APICallback onReply,
                                APICallback onError)
{
    // For actions whose outcome the caller has to learn: with keepsCountdown set, a time-out posts
    // the request again until its tries are used up. onError must hold a function, because the
    // runner calls the bound onAbandoned without checking what is inside. It is copied, not moved,
    // into errorCallback because it is needed again for onAbandoned.
    m_Requests->send({.api = api,
                      .query = query,
                      .form = form,
                      .callback = std::move(onReply),
                      .errorCallback = onError,
                      .keepsCountdown = true,
                      .onAbandoned = std::bind_front(onError, Dict{{"error", "No readable reply"}})});
}

void SocialImpl::callForSignIn(const QString& api, const Dict& query, const Dict& form, APICallback onReply,
                               APICallback onError)
{
    // An awaited request treats a reply without a status as a failure. When its last try runs out,
    // onError is not called; ServerConnectionLostEvent tells the login screen instead.
    m_Requests->send({.api = api,
                      .query = query,
                      .form = form,
                      .callback = std::move(onReply),
                      .errorCallback = std::move(onError),
                      .isAwaited = true});
}

void SocialImpl::command(const Dict& query, const Dict& form, APICallback onReply, APICallback onError)
{
    callAPI("cmd.php", query, form, std::move(onReply), std::move(onError));
}

SocialImpl::APICallback SocialImpl::handler(Handler method)
{
    // Binds a plain pointer to this client, so the callback must not run after the client is
    // destroyed.
    return std::bind_front(method, this);
}

SocialImpl::APICallback SocialImpl::ending(Spinner spinner, APICallback callback)
{
    return [spinner, callback = std::move(callback)](const Dict& reply) {
        // The wait effect goes first. It is removed by name, so doing this after the callback
        // could also take away one that the callback has just put up.
        if (spinner == Spinner::Shown)
            EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait);
        if (callback)
            callback(reply);
    };
}

// Does not put up the wait effect itself: Spinner::Shown says that there is one to remove. A
// reply, a failure and an end without an answer each remove it, and onError may be empty here
// because ending() checks it.
void SocialImpl::callShowing(Spinner spinner, const QString& api, const Dict& query, const Dict& form,
                             APICallback onReply, APICallback onError)
{
    m_Requests->send({.api = api,
                      .query = query,
                      .form = form,
                      .callback = ending(spinner, std::move(onReply)),
                      .errorCallback = ending(spinner, onError),
                      // Whoever waits for the failure is told of a request that ended without any answer, too.
                      .onAbandoned = std::bind_front(ending(spinner, onError), Dict{{"error", "No readable reply"}})});
}

void SocialImpl::applyMissionProgress(const Dict& reply)
{
    // Both entries are needed for an update, and there may be no mission model yet. The reply's
    // "mission_task_id" is passed on as "mission_id".
    if (MissionModel && reply.contains("mission_task_id") && reply.contains("mission_value")) {
        MissionModel->UpdateMission(Dict{{"mission_id", reply["mission_task_id"].toLong()},
                                         {"mission_value", reply["mission_value"].toLong()}});
    }
}

// For code that cannot work without a player: it throws instead of handing out a null pointer.
SocialUserVO& SocialImpl::user()
{
    SocialUserVO* user = GetUserVO();
    if (!user)
        throw Error("No player is signed in");
    return *user;
}

Dict SocialImpl::getPostForType(ePostType type)
{
    constexpr int k_GiftItemId = 666;
    // Drawn anew on each call, so two forms of the same type normally differ in their seed.
    const int seed = Random::range(0, 100'000'000);
    switch (type) {
    case ePostType::MachineSteps: return {{"machineId", MachineID}, {"current_bet", CurrentBet}};
    case ePostType::LevelUp:
        // Reports the level being reached, not the stored one: a player stored at level 7 sends 8.
        // This case throws if nobody is signed in.
        return {{".", seed},    {"bonus_type", "level_up"}, {"debug", Dict()},          {"level", user().Level() + 1},
                {"game_id", 1}, {"machineId", MachineID},   {"current_bet", CurrentBet}};
    case ePostType::Daily: return {{"bonus_type", "daily_bonus"}, {"seed", seed}, {"debug", Dict()}};
    case ePostType::Logger: return {{"severity", "info"}, {"message", ""}, {"category", "guest_email"}};
    case ePostType::DefaultPost:
    case ePostType::FriendInviteReport: return {{"seed", seed}, {"debug", Dict()}};
    case ePostType::GiftSendReport:
        return {{"price", 0}, {"type", "gift"}, {"item_id", k_GiftItemId}, {"seed", seed}, {"debug", Dict()}};
    case ePostType::GiftCenterFriendList: return {{"item_id", k_GiftItemId}, {"seed", seed}, {"debug", Dict()}};
    }
    return {};
}

// Moves the server clock first, so that the shop and the request time-outs run after it has
// reached the current frame. The last step may run request callbacks, since it ends overdue
// requests.
void SocialImpl::Update(float deltaTime)
{
    Storage::GetInstance().UpdateServerTime(deltaTime);
    if (Shop)
        Shop->Update();
    m_Requests->update(deltaTime);
}

void SocialImpl::Resume(float pausedSeconds)
{
    // Only the clock catches up. After a pause of 60 seconds it is 60 seconds further, while the
    // requests in flight keep the time they had left and do not all expire at once.
    Storage::GetInstance().UpdateServerTime(pausedSeconds);
}

SettingsVO SocialImpl::getSettingsVO() const
{
    return {};
}

LobbyVO* SocialImpl::getLobbyVO()
{
    // Created on first use and then kept; the client owns it, so callers must not delete the
    // pointer.
    if (!m_LobbyVO)
        m_LobbyVO = std::make_shared<LobbyVO>();
    return m_LobbyVO.get();
}

GameVO* SocialImpl::GameVO()
{
    if (!m_GameVO)
        m_GameVO = std::make_shared<::GameVO>(Storage::GetInstance().m_UserDataDictionary);
    return m_GameVO.get();
}

LoyaltyVO* SocialImpl::LoyaltyVO()
{
    if (!m_LoyaltyVO)
        m_LoyaltyVO = ::LoyaltyVO::FromUserData(Storage::GetInstance().m_UserDataDictionary);
    return m_LoyaltyVO.get();
}

double SocialImpl::getCurrentTime()
{
    return GameVO()->ServerTime();
}

void SocialImpl::CallStatus()
{
    // Sent as a sign-in request because the login screen waits for it: it ends in a
    // SocialStatusEvent or, when all tries time out, in the lost-connection event.
    callForSignIn("mobile/status.htm", {}, {}, onCallStatus, onCallStatusError);
}

void SocialImpl::Logout(const Dict& /*config*/)
{
    // Sent once. Nothing of the player is forgotten before the backend answers: a player whose logout fails stays
    // signed in, whole.
    if (std::exchange(m_IsLoggingOut, true))
        return;
    Events::instance().Raise(ServerStartLogoutEvent());
    // errorCallback covers a failed transfer and onAbandoned a request that never got an answer,
    // so both end in OnLogoutError(), which frees the flag for another attempt.
    m_Requests->send({.api = "cmd.php",
                      .query = {{"action", "logout"}},
                      .callback = handler(&SocialImpl::OnLogout),
                      .errorCallback = handler(&SocialImpl::OnLogoutError),
                      .keepsCountdown = true,
                      .onAbandoned = [this] { OnLogoutError({}); }});
    QA::Log("Logout !");
}

void SocialImpl::CancelLogout()
{
    if (!std::exchange(m_IsLoggingOut, false))
        return;
    // Withdrawing keeps OnLogout() from running later and wiping the data of a player who stayed.
    // The request is recognised by the action in its query, so Logout() must go on sending the
    // action there and not in the form.
    m_Requests->withdraw([](const RequestRunner::Request& request) {
        return request.api == "cmd.php" && request.query.get("action").text() == "logout";
    });
    QA::Log("Logout cancelled");
}

void SocialImpl::OnLogout(const Dict& /*reply*/)
{
    // The order counts: analytics listeners are told while the player's data is still there, and
    // ServerLogoutEvent follows once it is gone.
    Events::instance().Raise(AnalyticsServerLogoutEvent());
    if (Shop)
        Shop->Close();
    forgetPlayer();
    Events::instance().Raise(ServerLogoutEvent());
}

void SocialImpl::OnLogoutError(const Dict& /*error*/)
{
    // Cleared before any event is raised, so that a listener can start a new logout at once.
    m_IsLoggingOut = false;
    // A logout that the backend forced at sign-in has the login screen waiting behind it.
    if (!Storage::GetInstance().m_UserDataDictionary)
        return reportLoginFailure();
    Events::instance().Raise(ServerLogoutFailEvent());
}

void SocialImpl::CallGetFriendInviteList()
{
    // No request is sent, and the event carries no friends. The gift list below raises the same
    // event, and the flag tells listeners which of the two was asked for.
    Events::instance().Raise(SocialFriendListResponseEvent{{"isGiftCenterFriendsList", false}});
}

void SocialImpl::CallGetGiftSendList()
{
    Events::instance().Raise(SocialFriendListResponseEvent{{"isGiftCenterFriendsList", true}});
}

void SocialImpl::CallInviteFriends(const Records<Friend>& /*friends*/)
{
    // Nothing is sent to the friends given; reporting a cancelled invitation still gives whoever
    // waits for the outcome an end.
    Events::instance().Raise(SocialFriendInviteResponseEvent(eStatus::Cancelled));
}

void SocialImpl::CallSendGifts(const Records<Friend>& /*friends*/)
{
    Events::instance().Raise(SocialGiftInviteResponseEvent(eStatus::Cancelled));
}

void SocialImpl::CallCollectAllGifts()
{
    // Reported as an error, not as cancelled like the two calls above.
    Events::instance().Raise(SocialGiftCollectResponseEvent(eStatus::Error));
}

bool SocialImpl::GetIsDeleteUser() const
{
    // There is no account to delete while nobody is signed in.
    const Storage& storage = Storage::GetInstance();
    if (!storage.m_UserDataDictionary)
        return false;
    const Value flag = storage.UserData().get("is_delete_user");
    // Deletion is offered unless the backend says otherwise in text: a missing flag and "1" give
    // true, "0" gives false.
    return !flag.isText() || flag.text() == "1";
}

void SocialImpl::CallDeleteUser()
{
    callShowing(Spinner::Shown, "cmd.php", {{"action", "delete_user"}}, {}, OnDeleteUser, OnDeleteUser);
}

void SocialImpl::logAction(const QString& type, const QString& key, const Value& value)
{
    // Fire and forget: no callbacks are passed, so a failure is at most logged. The caller names
    // the last field: CallFirstSpin(12) sends "type" as "click_first_spin" and "game_id" as 12.
    command({{"action", "save_action_log"}}, {{"action", "save_action_log"}, {"type", type}, {key, value}});
}

void SocialImpl::CallSendInitialGift(const QString& amount)
{
    logAction("collect_init_coins", "amount", amount);
}

void SocialImpl::CallFirstEnterRoom(int gameId)
{
    logAction("click_enter_room", "game_id", gameId);
}

void SocialImpl::CallFirstSpin(int gameId)
{
    logAction("click_first_spin", "game_id", gameId);
}

void SocialImpl::CallSendInstallReferrer(const Dict& referrer)
{
    callAPI("mobile_user_install_update.php", referrer, {}, [](const Dict& reply) {
        // This script answers "success" where others answer "ok", so isOk() would not recognise
        // it. Without that word both copies of the referrer stay, and it can be sent again.
        if (reply.get("status").text() != "success")
            return;
        QA::Log("Sent install referrer successfully!");
        Storage::GetInstance().InstallReferrer.reset();
        OstrelNativePlugin::ClearRawReferrer();
    });
}

void SocialImpl::CallRequestingOtherLoginOption(const QString& email, const QString& name)
{
    static const QRegularExpression k_EmailPattern(R"(\A[\w.%+'-]+@[a-z0-9-]+(\.[a-z0-9-]+)+\z)",
                                                   QRegularExpression::CaseInsensitiveOption);
    // Thrown before anything is sent, so the caller has to catch it to tell the player.
    if (!k_EmailPattern.match(email).hasMatch())
        throw Error("Invalid email given");
    callAPI("logger.php", {}, jsonForm(ePostType::Logger, {{"email", email}, {"full_name", name}}));
}

Dict SocialImpl::jsonForm(ePostType type, const Dict& additions)
{
    // Additions replace defaults of the same name. The body travels as JSON text in a single
    // field: DefaultPost with "all" gives one "json" field holding "seed", "debug" and "all".
    const Dict body = getPostForType(type);
    for (const auto& [key, value] : additions)
        body.set(key, value);
    return {{"json", QString::fromUtf8(Value(body).toJson())}};
}

void SocialImpl::requestAcceptAllGifts(APICallback onReply)
{
    // A failure reaches the same reader, which takes a reply without status as refused.
    command({{"action", "accept_request"}}, jsonForm(ePostType::DefaultPost, {{"all", true}}), onReply, onReply);
}

void SocialImpl::CallSaveTutorial(int stepId, APICallback callback)
{
    // Without an error callback, a failure or time-out ends silently and the given callback does
    // not run; a caller must not depend on it to go on.
    command({}, {{"step_id", stepId}, {"action", "save_user_experience"}}, std::move(callback));
}

void SocialImpl::CallCollectPuzzle(APICallback callback, APICallback onError)
{
    // A time-out posts the same collection again, so the backend may receive it more than once.
    // onError must hold a function, as callForVerdict() requires.
    callForVerdict({}, {{"action", "collect_puzzle"}}, std::move(callback), std::move(onError));
}

void SocialImpl::CallTournamentHistory()
{
    command({{"action", "get_tournament_history"}}, {}, [](const Dict& reply) {
        QA::Log("OnApiTournamentHistory!");
        // A refused reply raises no event, so listeners keep whatever history they already show.
        if (!isOk(reply))
            return;
        const auto histories = TournamentData::TournamentHistory::Parse(reply.get("tournaments_history").tryArray());
        Events::instance().Raise(SocialTournamentHistoryEvent{{"histories", Value::record(histories)}});
    });
}
