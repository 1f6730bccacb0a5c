// The player's settings, contact details, questionnaires and age.
#include "backend/Replies.h"
#include "backend/RequestRunner.h"
#include "backend/SocialImpl.h"
#include "backend/records/AgeVO.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/storage/Storage.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "engine/time/Time.h"

using Replies::isOk;

namespace {

// Works on a copy, so the caller's fields stay as they are. Action and type are set last and thus
// win over fields of the same name, which matters where answers are passed in directly.
Dict userInfoForm(const QString& type, const Dict& fields)
{
    const Dict form = fields.copy();
    form.set("action", "save_user_info");
    form.set("type", type);
    return form;
}

/// The error callback of the contact screen's requests.
SocialImpl::APICallback reportUnknownError(const QString& kind)
{
    // The kind is captured by value, because the callback runs after this function has returned.
    return [kind](const Dict&) {
        Events::instance().Raise(
            SocialUserInfoUpdateEvent{{"type", kind}, {"status", "error"}, {"msg", "error_unknow"}});
    };
}

/// An accepted submission is kept in `accepted`, and told with the address or number as "value", so that whichever
/// contact page is open then shows what the code went to.
SocialImpl::APICallback reportSubmission(const QString& kind, const QString& value, QString& accepted)
{
    // The target is captured by reference and written when the answer arrives, so it must outlive
    // the request. The callers pass members of SocialImpl, never a local.
    return [kind, value, &accepted](const Dict& reply) {
        // An answer without a status is told as an unknown error, just like a failed request.
        if (reply.get("status").isNull())
            return reportUnknownError(kind)(reply);
        // Starts with the kind alone. A status other than ok or "error" adds nothing, so listeners
        // may get an event without a status.
        const Dict outcome{{"type", kind}};
        if (isOk(reply)) {
            accepted = value;
            outcome.set("status", "ok");
            outcome.set("value", value);
        } else if (reply["status"].text() == "error")
            Replies::copyPresent(reply, outcome, {"status", "error_code", "msg"});
        Events::instance().Raise(SocialUserInfoUpdateEvent(outcome));
    };
}

/// The verified address or number is stored with its state, whether or not the contact page is still open.
void storeVerification(const Dict& reply, const QString& verified)
{
    // One reply settles one kind: if the email key is present, the telephone keys are not looked
    // at.
    Storage& storage = Storage::GetInstance();
    if (reply.contains("email_is_verified")) {
        storage.setInfoEmailBonusStatus(reply["email_is_collected"].toInt());
        storage.setIsEmailVerified(reply["email_is_verified"].toBool());
        storage.setUserEmail(verified);
    } else if (reply.contains("telephone_is_verified")) {
        storage.setInfoPhoneBonusStatus(reply["telephone_is_collected"].toInt());
        storage.setIsPhoneVerified(reply["telephone_is_verified"].toBool());
        storage.setUserPhone(verified);
    }
}

/// After too many wrong codes the backend blocks that kind for some minutes; the block outlives the contact page.
void storeBlock(const Dict& reply, const QString& kind)
{
    // Only error code 3 together with a block time counts; any other error leaves an earlier block
    // as it is.
    if (!reply.contains("error_code_num") || reply["error_code_num"].toInt() != 3 || !reply.contains("block_timers"))
        return;
    Storage& storage = Storage::GetInstance();
    // The reply gives minutes, fractions included: 2.5 becomes 150,000 ms, so the block ends two
    // and a half minutes from now.
    const QDateTime until = Time::localNow().addMSecs(qint64(reply["block_timers"].toDouble() * 60'000));
    (kind == "email" ? storage.EmailVerifyCodeBlockTime : storage.PhoneVerifyCodeBlockTime) = until;
}

Dict collectEmailBonus(const Dict& reply)
{
    Storage& storage = Storage::GetInstance();
    storage.setInfoEmailBonusStatus(reply["email_is_collected"].toInt());
    // Must be read before the new balance is set. With 1000 coins held and 1500 in the reply, the
    // event tells 1000 as the balance before and 1500 as the balance.
    const double before = storage.Coins();
    storage.setCoins(reply["coins"].toDouble());
    Replies::setServerClock(reply);

    const Dict table{
        {"balance_before", before}, {"balance", storage.Coins()}, {"bonus", reply["bonus"].text()}, {"type", "email"}};
    // The same table goes out here and, through the return value, in the collected event of
    // onAPICollectInfoBonus.
    Events::instance().Raise(ServerUserUpdateEvent(table));
    return table;
}

Dict collectPhoneBonus(const Dict& reply, const LoyaltyVO& loyalty)
{
    Storage& storage = Storage::GetInstance();
    storage.setInfoPhoneBonusStatus(reply["telephone_is_collected"].toInt());
    storage.setLoyaltyBuffEndTime(reply["loyalty_level_buff_end_time"].toDouble());
    // Read before the new level is stored and once more afterwards, so that the event can show the
    // step from one to the other.
    const int before = loyalty.Level();
    storage.setLoyaltyLevel(reply["loyalty_level"].toInt());

    const Dict table{{"level_before", before}, {"level_after", loyalty.Level()}, {"type", "phone"}};
    Events::instance().Raise(SocialUserLoyaltyLevelUpEvent(table));
    return table;
}

} // namespace

// Sent without a callback, so the log line marks the sending and says nothing about the answer.
void SocialImpl::SaveLanguage(const QString& language)
{
    command({}, {{"action", "settings"}, {"lang", language}});
    QA::Log("SaveLanguage !");
}

void SocialImpl::SaveCameraCall(int cameraCall)
{
    command({}, {{"action", "settings"}, {"camera_call", cameraCall}});
    QA::Log("SaveCameraCall !");
}

void SocialImpl::CallSendSuggestion(const QString& email, const QString& feedback)
{
    // Serves as success and error callback alike, so the event is raised in both cases. Only an
    // accepted suggestion updates the player's cooldown and carries a time; otherwise the time is
    // empty.
    const auto onAnswer = [this](const Dict& reply) {
        if (isOk(reply))
            user().UpdateUserSuggestionCD();
        Events::instance().Raise(OnSendSuggestion(isOk(reply), isOk(reply) ? reply.get("time").text() : QString()));
    };
    const Dict suggestion{{"action", "save_feedback"}, {"email", email}, {"feedback", feedback}};
    command(suggestion, suggestion, onAnswer, onAnswer);
    QA::Log("CallSendSuggestion !");
}

// The address is kept in m_EmailToVerify once the backend accepts it, and onAPIVerifyUserInfo
// takes it from there. It is therefore submitted first and the code verified second.
void SocialImpl::CallSubmitEmail(const QString& email, Spinner spinner)
{
    callShowing(spinner, "cmd.php", {}, userInfoForm("email", {{"value", email}, {"lang", Storage::UserLang()}}),
                reportSubmission("email", email, m_EmailToVerify), reportUnknownError("email"));
}

// The backend's word is "telephone", while the events say "phone".
void SocialImpl::CallSubmitPhone(const QString& number, Spinner spinner)
{
    callShowing(spinner, "cmd.php", {}, userInfoForm("telephone", {{"value", number}, {"lang", Storage::UserLang()}}),
                reportSubmission("phone", number, m_PhoneToVerify), reportUnknownError("phone"));
}

void SocialImpl::CallVerifyPersonalInfo(const QString& code, const QString& kind, Spinner spinner)
{
    const Dict fields{{"value", code}, {"verify_type", kind}, {"lang", Storage::UserLang()}};
    // The kind travels with the callback, since the handler needs it to choose between the kept
    // address and the kept number.
    callShowing(
        spinner, "cmd.php", {}, userInfoForm("verify_code", fields),
        [this, kind](const Dict& reply) { onAPIVerifyUserInfo(reply, kind); }, reportUnknownError("verify"));
}

void SocialImpl::onAPIVerifyUserInfo(const Dict& reply, const QString& kind)
{
    // Without a status, listeners hear "unknown", and neither storage nor mission progress
    // changes.
    if (!reply.contains("status"))
        return Events::instance().Raise(SocialUserInfoUpdateEvent{{"type", "verify"}, {"status", "unknown"}});

    // "email" or "phone", as the submissions' events name them.
    const QString shown = kind == "email" ? "email" : "phone";
    const Dict outcome{{"type", "verify"}, {"status", reply["status"].text()}, {"verify_type", shown}};
    if (isOk(reply)) {
        // Stored before the events, so that listeners who read Storage see the new state.
        storeVerification(reply, kind == "email" ? m_EmailToVerify : m_PhoneToVerify);
        Events::instance().Raise(SocialUserInfoUpdateEvent(outcome));
        // The lobby's badges count what is left to verify.
        Events::instance().Raise(UIReminderCountUpdateEvent());
    } else if (reply["status"].text() == "error") {
        // The end of the block is likewise stored before listeners are told of the error.
        storeBlock(reply, kind);
        Replies::copyPresent(reply, outcome, {"error_code_num", "block_timers", "error_code"});
        Events::instance().Raise(SocialUserInfoUpdateEvent(outcome));
    }
    // Applied for any reply that has a status, an error included.
    applyMissionProgress(reply);
}

// No error callback is given, so a failed request raises no event from here.
void SocialImpl::CallCollectInfoBonus(const QString& kind, Spinner spinner)
{
    callShowing(spinner, "cmd.php", {}, userInfoForm("collect", {{"collect_type", kind}}),
                handler(&SocialImpl::onAPICollectInfoBonus));
}

void SocialImpl::onAPICollectInfoBonus(const Dict& reply)
{
    if (!isOk(reply))
        return;
    // Stays empty if the reply names neither kind; the collected event is raised all the same. The
    // email bonus pays coins, the phone bonus raises the loyalty level.
    Dict table;
    if (reply.contains("email_is_collected"))
        table = collectEmailBonus(reply);
    else if (reply.contains("telephone_is_collected"))
        table = collectPhoneBonus(reply, *LoyaltyVO());
    Events::instance().Raise(SocialUserInfoBonusCollectedEvent(table));
}

void SocialImpl::CallUpdateSMSSetting(int allow, Spinner spinner)
{
    // Handles success and failure alike: the stored setting changes only on an accepted reply, but
    // the event is raised either way, so that the screen can settle on the stored value.
    const auto onAnswer = [](const Dict& reply) {
        if (isOk(reply))
            Storage::GetInstance().setIsAlowSMS(reply["is_allow_send_message"].toInt());
        Events::instance().Raise(SocialUserInfoUpdateEvent{{"type", "SMS"}});
    };
    callShowing(spinner, "cmd.php", {}, userInfoForm("is_allow_send_message", {{"value", allow}}), onAnswer, onAnswer);
}

void SocialImpl::CallSaveUserPreference(const Dict& answers, Spinner spinner)
{
    const auto onReply = [this](const Dict& reply) {
        if (isOk(reply)) {
            // Writes into the signed-in player's data in place, and before the event, so that
            // listeners read the new answers.
            Storage::GetInstance().UserData()["user_info"].asDict().set("preferences_answer",
                                                                        reply["preferences_answer"]);
            Events::instance().Raise(SocialUserPreferenceUpdateEvent());
        }
        // Stands outside the test, so that progress in a refused reply counts as well.
        applyMissionProgress(reply);
    };
    callShowing(spinner, "cmd.php", {}, userInfoForm("preferences", answers), onReply);
}

// The answers are copied, so the caller's table does not gain the action. A refusal changes
// nothing and raises no event.
void SocialImpl::CallSubmitSurvey(const Dict& answers)
{
    const Dict form = answers.copy();
    form.set("action", "save_questioner");
    command({}, form, [](const Dict& reply) {
        if (!isOk(reply))
            return;
        Storage::GetInstance().UserData().set("questioner", reply["questioner"]);
        Events::instance().Raise(SocialUserSurveyUpdateEvent());
    });
}

// One age at a time: a tap while it is out sends nothing, and any end of it lets the player confirm again.
void SocialImpl::CallConfirmAge(int age)
{
    // Sets the flag and tests its former value in one step: the first tap finds false and goes on,
    // a second finds true and returns.
    if (std::exchange(m_IsConfirmingAge, true))
        return;
    // Has to run on each way the request can end: answered, failed or abandoned. If one were left
    // out, the flag would stay set and later taps would be ignored.
    const auto settle = [this] { m_IsConfirmingAge = false; };
    m_Requests->send({.api = "cmd.php",
                      .query = {},
                      .form = {{"action", "save_user_age_for_android"}, {"age_input", age}},
                      .callback =
                          [this, settle](const Dict& reply) {
                              // Comes before the early return, so that a refused age can be
                              // entered again.
                              settle();
                              // AgeModel is created by CheckAge during sign-in, so it is null
                              // until then.
                              if (!isOk(reply) || !AgeModel)
                                  return;
                              Replies::setServerClock(reply);
                              AgeModel->UpdateValue(reply);
                              Events::instance().Raise(ServerConfirmAgeEvent());
                          },
                      .errorCallback = [settle](const Dict&) { settle(); },
                      .onAbandoned = settle});
}
