// The player's profile: verifying an e-mail address and a phone, their bonuses, the questionnaire, and feedback.
#include "account/contact/UserContactInfoPopup.h"
#include "account/suggestion/PopupSuggestion.h"
#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/scene/SceneUtils.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/InputField.h"
#include "tests/journeys/settings/SettingsJourney.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

namespace {

// Plays the profile popup against a sandbox backend and checks both sides: what the screen shows
// and what was posted or stored. The fixture's helpers open the popup through the settings, retype
// fields, submit codes, and leave the popup while an answer is held back by a fault. Journeys
// start in the lobby with its popups closed, and a fault has to be set before the tap whose
// request it should catch. Time moves by explicit steps, so their lengths are chosen against the
// delays, animations and block periods under test. The settings badge starts at 5 and serves as a
// running total of what is still open.
struct Profile : SettingsJourney {
    void openProfile()
    {
        openSettings();
        tap("popup_settings/profile");
        wait("popup_contact_info/email_page");
        step(0.5);
    }
    // Gives "none" when no badge is on screen, so a comparison with a number fails with a readable
    // value instead of reading the text of an item that is not there.
    QString badge() { return find("popup_settings/profile_badge") ? text("popup_settings/profile_badge") : "none"; }
    void fill(const QString& field, const QString& value)
    {
        // The field is emptied first so that the typed value is all it holds, also when an earlier
        // try is still in it, as when a second address follows a refused one. The item must be an
        // InputField, since the cast is used unchecked.
        qobject_cast<InputField*>(wait(field))->setText({});
        type(field, value);
    }
    // Needs the code page to be open. The half second lets an undelayed answer arrive, so callers
    // can read the error text straight after; with a delay of 5 set, the answer is still out when
    // this returns.
    void verifyWith(const QString& code)
    {
        fill("popup_contact_info/code", code);
        tap("popup_contact_info/verify");
        step(0.5);
    }
    /// Sends with the backend's answer held, leaves the popup by back, and lets the answer through.
    void leaveWhileAnswerIsHeld(const std::function<void()>& send)
    {
        fault("action save_user_info delay 5");
        // Counted before the send, so that the check for one more post at the end also shows that
        // leaving the popup neither dropped the request nor sent it twice.
        const int before = posts("save_user_info");
        // The callback must cause exactly one save_user_info post and must not wait for its
        // answer. Even with the half second inside verifyWith, 0.8 seconds have gone by at the
        // check below, well within the delay of 5.
        send();
        step(0.3);
        EXPECT_EQ(EffectManager::instance->WaitEffectCount, 1);
        back();
        waitGone("popup_contact_info");
        // Outlasts the delay of 5 seconds, so the answer comes while the popup is gone. The wait
        // count must then return to 0 without the popup's help; a count left at 1 would mean a
        // spinner that nobody ends.
        step(6);
        fault("clear");
        EXPECT_EQ(posts("save_user_info"), before + 1);
        EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);
        EXPECT_FALSE(EffectManager::instance->IsEffectActive(EffectNameConstants::m_EffectWait));
    }
    static bool isInteractable(QQuickItem* item) { return qobject_cast<PointerArea*>(item)->isInteractable(); }
    // Returns a copy of the sandbox's record, so each check has to call it again to see later
    // changes.
    Json contactOnServer() { return player().state("contact"); }
    static Storage& storage() { return Storage::GetInstance(); }
};

} // namespace

TEST_F(Profile, AVerifiedAddressTakesOneOffTheBadgeAndItsBonusCountsDownAndFliesToTheHeader)
{
    enterLobby();
    openSettings();
    EXPECT_EQ(badge(), "5") << "two contacts and three open questions";
    tap("popup_settings/profile");
    wait("popup_contact_info/email_page");
    EXPECT_EQ(text("popup_contact_info/email_coins"), "2,000");
    EXPECT_FALSE(isInteractable(find("popup_contact_info/collect_email")));

    fill("popup_contact_info/email", "ann@mail.example");
    tap("popup_contact_info/submit_email");
    wait("popup_contact_info/code_page");
    EXPECT_EQ(text("popup_contact_info/info_to_verify"), "ann@mail.example");
    verifyWith("123456");
    waitGone("popup_contact_info/code_page");
    EXPECT_TRUE(find("popup_contact_info/email_verified"));
    EXPECT_EQ(text("popup_contact_info/email_verified_text"), "ann@mail.example");
    EXPECT_FALSE(find("popup_contact_info/email_badge"));
    EXPECT_EQ(contactOnServer().at("email"), "ann@mail.example");

    // Read after the verification and before the collect, so the 2,000 added below can come from
    // the bonus alone.
    const double coins = storage().Coins();
    ASSERT_TRUE(isInteractable(find("popup_contact_info/collect_email")));
    tap("popup_contact_info/collect_email");
    // Catches the count while it is running: the text has left "2,000" but the coins are still
    // flying. The 1.1 seconds that follow let it run down to "0".
    waitUntil("the count", [&] { return text("popup_contact_info/email_coins") != "2,000"; });
    EXPECT_TRUE(EffectManager::instance->IsEffectActive("effect_coins"));
    step(1.1);
    EXPECT_EQ(text("popup_contact_info/email_coins"), "0");
    EXPECT_EQ(storage().Coins(), coins + 2000);
    EXPECT_TRUE(find("popup_contact_info/email_collected"));

    tap("popup_contact_info/close");
    waitGone("popup_contact_info");
    openSettings();
    // One less than the 5 at the start, for the verified address. Collecting is not what lowers
    // it: another journey reads 4 after verifying with the bonus left uncollected.
    EXPECT_EQ(badge(), "4");
}

TEST_F(Profile, EachRequestOfTheContactsEndsItsSpinnerAfterThePopupWasLeft)
{
    enterLobby();
    openProfile();
    // The popup is left in four states in turn: address sent, phone sent, code sent and SMS
    // consent sent. Each run ends with the count back at 0, which the next one relies on when it
    // expects exactly 1.
    leaveWhileAnswerIsHeld([&] {
        fill("popup_contact_info/email", "ann@mail.example");
        tap("popup_contact_info/submit_email");
    });

    openProfile();
    tap("popup_contact_info/phone_tab");
    fill("popup_contact_info/country_code", "55");
    fill("popup_contact_info/phone", "11 98765-4321");
    leaveWhileAnswerIsHeld([&] { tap("popup_contact_info/submit_phone"); });

    openProfile();
    fill("popup_contact_info/email", "ann@mail.example");
    tap("popup_contact_info/submit_email");
    wait("popup_contact_info/code_page");
    leaveWhileAnswerIsHeld([&] { verifyWith("123456"); });
    EXPECT_EQ(contactOnServer().at("email"), "ann@mail.example") << "the answer counts without its popup";

    // The phone sent earlier was never verified, so the whole way is walked again without a fault:
    // the consent page comes up only after a right code for a phone.
    openProfile();
    tap("popup_contact_info/phone_tab");
    fill("popup_contact_info/country_code", "55");
    fill("popup_contact_info/phone", "11 98765-4321");
    tap("popup_contact_info/submit_phone");
    wait("popup_contact_info/code_page");
    verifyWith("123456");
    wait("popup_contact_info/sms_page");
    leaveWhileAnswerIsHeld([&] { tap("popup_contact_info/sms_consent"); });
    EXPECT_EQ(contactOnServer().at("is_allow_send_message"), 1);
}

TEST_F(Profile, AProfileClosedWhileItsAnswerIsHeldGivesTheLobbyBackAndTheNextWaitIsVeiledAgain)
{
    enterLobby();
    openProfile();
    // Unlike a delay, the stall gives no answer until the fault is cleared, so nothing here
    // depends on how long the steps in between take.
    fault("action save_user_info stall");
    fill("popup_contact_info/email", "ann@mail.example");
    tap("popup_contact_info/submit_email");
    step(0.3);
    EXPECT_TRUE(find("effect_wait"));
    EXPECT_FALSE(isReachable(find("popup_contact_info/phone_tab")));
    tap("popup_contact_info/close");
    waitGone("popup_contact_info");
    // The count and the veil are separate things: the count follows the open request and stays at
    // 1, while the veil goes with the popup. If the veil stayed for as long as the count, the
    // lobby would be blocked here.
    EXPECT_EQ(EffectManager::instance->WaitEffectCount, 1) << "the request is still out";
    EXPECT_FALSE(find("effect_wait"));
    EXPECT_TRUE(isReachable(find("settings"))) << "the lobby is played while the answer is awaited";

    openProfile();
    fill("popup_contact_info/email", "bob@mail.example");
    tap("popup_contact_info/submit_email");
    step(0.3);
    // The first request still holds the count above zero when the second one starts. A veil shown
    // only on the step from 0 to 1 would be missing here.
    EXPECT_TRUE(find("effect_wait")) << "the new wait is veiled";
    EXPECT_FALSE(isReachable(find("popup_contact_info/phone_tab")));
    EXPECT_TRUE(isReachable(find("popup_contact_info/close")));
    fault("clear");
    // Zero is reached only when the first, abandoned request and the second one have both ended.
    // The wait is given a limit of 300 for that.
    waitUntil(
        "both answers", [] { return EffectManager::instance->WaitEffectCount == 0; }, 300);
    EXPECT_FALSE(find("effect_wait"));
}

TEST_F(Profile, ARefusedAddressSendsNothingAndTheServersMessageShowsAsItCame)
{
    enterLobby();
    openProfile();
    // The capital letter is enough for the client's own check to refuse the address, which is why
    // no post is counted.
    fill("popup_contact_info/email", "Ann@mail.example");
    tap("popup_contact_info/submit_email");
    wait(localized("Email Incorrect Format"));
    tap("yes");
    EXPECT_EQ(posts("save_user_info"), 0);

    // The sandbox takes no spaces, which a quoted name may hold.
    fill("popup_contact_info/email", R"("ann lee"@mail.example)");
    tap("popup_contact_info/submit_email");
    wait("=That is not an e-mail address.");
    EXPECT_EQ(posts("save_user_info"), 1);
    EXPECT_EQ(EffectManager::instance->WaitEffectCount, 0);
    EXPECT_FALSE(find("popup_contact_info/code_page"));
}

TEST_F(Profile, APhoneIsSentWithItsCountryCodeAndAskedForSmsOnceVerified)
{
    enterLobby();
    openProfile();
    tap("popup_contact_info/phone_tab");
    fill("popup_contact_info/phone", "11 98765-4321");
    tap("popup_contact_info/submit_phone");
    wait(localized("enter_country_code"));
    tap("yes");
    EXPECT_EQ(posts("save_user_info"), 0);

    fill("popup_contact_info/country_code", "55");
    tap("popup_contact_info/submit_phone");
    wait("popup_contact_info/code_page");
    // The value is a plus sign, the country code and the number as typed: "55" and "11 98765-4321"
    // give "+5511 98765-4321", with the space and the dash kept.
    EXPECT_EQ(requests("save_user_info").back().form["value"], "+5511 98765-4321");
    verifyWith("123456");
    wait("popup_contact_info/sms_page");
    tap("popup_contact_info/sms_consent");
    waitGone("popup_contact_info/sms_page");
    step(0.5);
    EXPECT_EQ(contactOnServer().at("is_allow_send_message"), 1);
    // The slider must follow the consent given on the SMS page, although it was not touched
    // itself.
    EXPECT_EQ(Scene::require<UserContactInfoPopup>(find("popup_contact_info"))->m_SMSSlider->value(), 1);
    EXPECT_EQ(text("popup_contact_info/phone_verified_text"), "+5511 98765-4321");

    tap("popup_contact_info/close");
    waitGone("popup_contact_info");
    openSettings();
    EXPECT_EQ(badge(), "4");

    // Opened again, the phone page is made by its tab and filled in then: the number, without the form.
    tap("popup_settings/profile");
    wait("popup_contact_info/email_page");
    tap("popup_contact_info/phone_tab");
    EXPECT_EQ(text("popup_contact_info/phone_verified_text"), "+5511 98765-4321");
    EXPECT_FALSE(find("popup_contact_info/phone"));
    EXPECT_FALSE(find("popup_contact_info/submit_phone"));
    EXPECT_FALSE(find("popup_contact_info/phone_badge"));
}

TEST_F(Profile, ThreeWrongCodesBlockThatKindForHalfAnHourButNotTheOther)
{
    enterLobby();
    openProfile();
    tap("popup_contact_info/phone_tab");
    fill("popup_contact_info/country_code", "55");
    fill("popup_contact_info/phone", "11 98765-4321");
    tap("popup_contact_info/submit_phone");
    wait("popup_contact_info/code_page");

    // Five digits are refused with a message of their own. The posts are counted after this, so
    // "sent + 3" stands for the three wrong codes that follow.
    verifyWith("12345");
    wait(localized("enter_correct_info"));
    tap("yes");
    const int sent = posts("save_user_info");
    verifyWith("111111");
    EXPECT_EQ(text("popup_contact_info/code_error"), Localization::Localize("two_attempts"));
    verifyWith("111111");
    EXPECT_EQ(text("popup_contact_info/code_error"), Localization::Localize("verify code is error"));
    verifyWith("111111");
    EXPECT_EQ(text("popup_contact_info/code_error"), Localization::Localize("need to wait 30 minutes"));
    EXPECT_EQ(posts("save_user_info"), sent + 3);

    // The code is the right one, yet the block comes first: the message shows, the popup closes
    // and nothing is posted.
    verifyWith("123456");
    wait(localized("need to wait 30 minutes"));
    waitGone("popup_contact_info");
    EXPECT_EQ(posts("save_user_info"), sent + 3) << "a blocked kind sends nothing";
    tap("yes");

    // One minute short of the half hour, so the phone must still be blocked while the address goes
    // through to its code page. This shows that the block is kept by kind and outlives the popup.
    step(29 * 60);
    openProfile();
    fill("popup_contact_info/email", "ann@mail.example");
    tap("popup_contact_info/submit_email");
    wait("popup_contact_info/code_page");
    EXPECT_EQ(requests("save_user_info").back().form["type"], "email");
    tap("popup_contact_info/code_back");
    tap("popup_contact_info/phone_tab");
    // Nothing was typed on the phone page of this popup, and the block's message is still the one
    // that comes up.
    tap("popup_contact_info/submit_phone");
    wait(localized("need to wait 30 minutes"));
    waitGone("popup_contact_info");
}

// What the answers to the contact page bring is kept whole when the page is left before they come: the verified
// address and number, the lobby's badge, the block after too many wrong codes; and a page opened again meanwhile shows
// what was sent.
TEST_F(Profile, AnswersThatComeAfterThePageWasLeftAreKeptWhole)
{
    // Sends with the answer held for a while, and leaves the page by back until it has come.
    const auto leaveBeforeTheAnswer = [&](const std::function<void()>& send) {
        // The fault is used up by one request, so it needs no clearing and the requests after it
        // are answered without delay. The send must therefore be the first save_user_info post
        // after this line.
        fault("action save_user_info delay 5 1 times");
        send();
        back();
        waitGone("popup_contact_info");
        step(6);
    };
    const auto fillPhone = [&] {
        tap("popup_contact_info/phone_tab");
        fill("popup_contact_info/country_code", "55");
        fill("popup_contact_info/phone", "11 98765-4321");
    };

    enterLobby();
    openProfile();
    fault("action save_user_info delay 5 1 times");
    fill("popup_contact_info/email", "ann@mail.example");
    tap("popup_contact_info/submit_email");
    step(0.3);
    back();
    waitGone("popup_contact_info");
    // Reopened while the answer is still out. The code page must then come up by itself when the
    // answer arrives, within the 8 seconds allowed, and name the address sent from the popup that
    // is gone.
    openProfile();
    wait("popup_contact_info/code_page", 8);
    EXPECT_EQ(text("popup_contact_info/info_to_verify"), "ann@mail.example") << "reopened while the address was out";

    leaveBeforeTheAnswer([&] { verifyWith("123456"); });
    // The lobby's own badge is read before the settings are opened, so it must have been updated
    // by the late answer and not by a popup that reads the state afresh.
    EXPECT_EQ(text("side_menu_badge"), "4") << "the lobby still counts the verified address";
    openSettings();
    EXPECT_EQ(badge(), "4");
    tap("popup_settings/profile");
    wait("popup_contact_info/email_verified");
    EXPECT_EQ(text("popup_contact_info/email_verified_text"), "ann@mail.example");

    fillPhone();
    tap("popup_contact_info/submit_phone");
    wait("popup_contact_info/code_page");
    // Two wrong codes are answered while the page is open; the third, which brings the block, is
    // answered after it was left. Submitting the phone again must then be stopped without a post.
    for (int wrong = 0; wrong < 2; ++wrong)
        verifyWith("111111");
    leaveBeforeTheAnswer([&] { verifyWith("111111"); });
    openProfile();
    fillPhone();
    const int sent = posts("save_user_info");
    tap("popup_contact_info/submit_phone");
    wait(localized("need to wait 30 minutes"));
    EXPECT_EQ(posts("save_user_info"), sent) << "the block that came after the page was left";
    tap("yes");

    // 31 minutes take the phone past its half hour, so it is sent and verified as before. With
    // both contacts verified the badge goes from 5 to 3, the three open questions.
    step(31 * 60);
    openProfile();
    fillPhone();
    tap("popup_contact_info/submit_phone");
    wait("popup_contact_info/code_page");
    leaveBeforeTheAnswer([&] { verifyWith("123456"); });
    EXPECT_EQ(text("side_menu_badge"), "3");
    openSettings();
    EXPECT_EQ(badge(), "3");
    tap("popup_settings/profile");
    wait("popup_contact_info/email_page");
    tap("popup_contact_info/phone_tab");
    EXPECT_EQ(text("popup_contact_info/phone_verified_text"), "+5511 98765-4321");
}

TEST_F(Profile, AFaultOnTheCollectTakesTheSpinnerDownAndChangesNothing)
{
    enterLobby();
    changePlayer([](sandbox::Player& player) {
        Json& contact = player.state("contact");
        contact["email"] = "ann@mail.example";
        contact["email_is_verified"] = true;
        // With this value the bonus is still there to be collected, as the tap below and the
        // interactable button at the end show.
        contact["email_is_collected"] = 1;
    });
    // The record was changed behind the running game's back; signing in again brings it to the
    // client. The coins are read after that, so the comparison holds within one session.
    restart();
    const double coins = storage().Coins();
    openProfile();
    fault("action save_user_info error 1 times");
    tap("popup_contact_info/collect_email");
    waitUntil("the spinner's end", [] { return EffectManager::instance->WaitEffectCount == 0; });
    step(1);
    EXPECT_EQ(storage().Coins(), coins);
    EXPECT_EQ(text("popup_contact_info/email_coins"), "2,000");
    EXPECT_TRUE(isInteractable(find("popup_contact_info/collect_email")));
    EXPECT_FALSE(EffectManager::instance->IsEffectActive("effect_coins"));
}

TEST_F(Profile, TwoAnswersAreKeptAndAnUntouchedSubmitSendsOnlyTheSingleChoiceAgain)
{
    enterLobby();
    openProfile();
    tap("popup_contact_info/preference_tab");
    wait("popup_contact_info/choice");
    tap("popup_contact_info/choice");
    tap("=Evenings");
    step(0.5);
    tap("popup_contact_info/choices");
    // The order of the taps is not kept: puzzles are picked before people, but after the restart
    // the field reads "Meeting people, Collecting puzzles".
    tap("=Collecting puzzles");
    tap("=Meeting people");
    // A touch beside the open list closes it.
    press({20, 20});
    release({20, 20});
    step(0.5);
    tap("popup_contact_info/submit_preferences");
    wait(localized("preference_submit_popup_message"));
    const Json sent = Json::parse(requests("save_user_info").back().form["answers"].toStdString());
    // Compared as parsed JSON, so spacing and the order of keys do not matter, while the order of
    // the option ids does.
    EXPECT_EQ(sent, Json::parse(R"([{"preferences_id": 1, "option_id": [3], "answer_text": ""},
                                    {"preferences_id": 2, "option_id": [4, 6], "answer_text": ""}])"));
    tap("yes");
    EXPECT_EQ(text("popup_contact_info/preference_badge"), "1");
    tap("popup_contact_info/close");
    waitGone("popup_contact_info");
    openSettings();
    // Two of the three questions are answered, which leaves one question and two unverified
    // contacts: 3.
    EXPECT_EQ(badge(), "3");

    tap("popup_settings/close");
    restart();
    openProfile();
    tap("popup_contact_info/preference_tab");
    EXPECT_EQ(text("popup_contact_info/choice"), "Evenings");
    EXPECT_EQ(text("popup_contact_info/choices"), "Meeting people, Collecting puzzles");
    tap("popup_contact_info/submit_preferences");
    wait(localized("preference_submit_popup_message"));
    // Question 2 is left out when its choices were not touched, while question 1 is sent again.
    // The backend has to merge by question: replacing the whole list would lose the second answer,
    // and the size below would be 1.
    EXPECT_EQ(requests("save_user_info").back().form["answers"],
              R"([{"preferences_id":1,"option_id":[3],"answer_text":""}])");
    EXPECT_EQ(player().state("preferences").size(), 2) << "the answers stay merged by question";
}

TEST_F(Profile, FeedbackShakesWhenEmptyHidesItsEntryForAnHourAndShowsARefusal)
{
    enterLobby();
    openSettings();
    tap("popup_settings/feedback");
    wait("popup_suggestion/send");
    step(0.5);
    tap("popup_suggestion/send");
    // Looks at the field in the middle of its shake; a second later it must be back at exactly 0.
    // An empty message is answered by this movement alone, without a post.
    step(0.3);
    EXPECT_NE(find("popup_suggestion/message")->rotation(), 0);
    step(1);
    EXPECT_EQ(find("popup_suggestion/message")->rotation(), 0);
    EXPECT_EQ(posts("save_feedback"), 0);

    type("popup_suggestion/message", "More rooms, please");
    tap("popup_suggestion/send");
    wait("popup_suggestion/success");
    EXPECT_EQ(requests("save_feedback").back().form["feedback"], "More rooms, please");
    EXPECT_EQ(requests("save_feedback").back().form["email"], "");
    tap("popup_suggestion/done");
    waitGone("popup_suggestion");
    openSettings();
    EXPECT_FALSE(find("popup_settings/feedback"));
    tap("popup_settings/close");

    // 59 minutes keep the entry hidden and two more bring it back. The restarts in between show
    // that the time is kept beyond the session that sent the feedback.
    step(59 * 60);
    restart();
    openSettings();
    EXPECT_FALSE(find("popup_settings/feedback"));
    tap("popup_settings/close");
    step(2 * 60);
    restart();
    openSettings();
    ASSERT_TRUE(find("popup_settings/feedback"));

    fault("action save_feedback refuse 1 times");
    tap("popup_settings/feedback");
    // Blanks do not count as an empty message: this one is sent, and the backend's refusal is what
    // leads to the failure page, which offers an end but no second send.
    type("popup_suggestion/message", "   ");
    tap("popup_suggestion/send");
    wait("popup_suggestion/failure");
    EXPECT_TRUE(find("popup_suggestion/done"));
    EXPECT_FALSE(find("popup_suggestion/send"));
}
