/*
 * Runs the survey popup against a sandbox backend, from the survey in the player's profile to the
 * form posted to save_questioner. The tests put the questions in the profile fixture before
 * signing in, answer them by tapping and typing, then read the posted answers back as JSON. The
 * malformed surveys go straight into Storage instead, because several of them share one sign-in.
 */
#include "account/survey/SurveyPopup.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Controls.h"
#include "tests/support/PlayerTest.h"
#include "ui/popups/PopupManager.h"

namespace {

/// Three questions: one of three speeds, any of two rooms, and a text.
const char* const k_Survey = R"([
    {"question_id": 7, "type": "radio", "question": "How is the speed of the calls?",
     "option": [{"option_id": 1, "option": "Too slow"}, {"option_id": 2, "option": "Just right"},
                {"option_id": 3, "option": "Too fast"}]},
    {"question_id": 8, "type": "checkbox", "question": "Which rooms do you play?",
     "option": [{"option_id": 4, "option": "Blackout"}, {"option_id": 5, "option": "<b>Classic</b>"}]},
    {"question_id": 9, "type": "textarea", "question": "What should we add next?", "option": null}
])";

struct SurveyJourney : PlayerTest {
    // The profile must hold the survey before the sign-in. Popups that the lobby opened are closed
    // first, so that the questionnaire is the one on screen.
    void startWith(const Json& survey)
    {
        sandbox().fixtures().edit("profile")["survey"] = survey;
        signInAndStay(1);
        PopupManager::GetInstance()->CloseAll();
        step(1);
        PopupManager::GetInstance()->AddPopup("popup_questionnaire");
        wait("popup_questionnaire/submit");
        step(0.5);
    }

    SurveyPopup& survey() { return *Scene::require<SurveyPopup>(wait("popup_questionnaire")); }
    // Both numbers are positions counted from zero, not the ids of the survey: option(1, 1) is the
    // option with id 5 of question 8.
    QString option(int question, int index) const
    {
        return QString("popup_questionnaire/survey_question#%1/option#%2").arg(question).arg(index);
    }
    Toggle& toggle(int question, int index) { return *qobject_cast<Toggle*>(wait(option(question, index))); }
};

} // namespace

TEST_F(SurveyJourney, TheAnswersGoInOneGoAndTheAnsweredSurveyIsGone)
{
    startWith(Json::parse(k_Survey));
    // The heading carries the position counted from one, so question#0 starts with "1. " although
    // its id is 7.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(text(QString("popup_questionnaire/survey_question#%1/question").arg(i))
                        .startsWith(QString("%1. ").arg(i + 1)));
    EXPECT_EQ(text(option(1, 1)), "<b>Classic</b>") << "the server's words are not markup";

    tap(option(0, 0));
    tap(option(0, 1));
    EXPECT_FALSE(toggle(0, 0).isOn());
    EXPECT_TRUE(toggle(0, 1).isOn());
    // Tapped in reverse, so that the order 4, 5 in the posted answer cannot come from the order of
    // the taps.
    tap(option(1, 1));
    tap(option(1, 0));
    type("popup_questionnaire/survey_question#2/answer", "Bigger cards");

    // With the reply held back, the popup can close only if it does not wait for it.
    fault("action save_questioner stall");
    // The popup may be gone by the time it is checked, so a null reference counts as closed too.
    const Ref<SurveyPopup> popup = &survey();
    tap("popup_questionnaire/submit");
    EXPECT_TRUE(!popup || popup->hasClosed()) << "closes without waiting for the reply";
    awaitPosts("save_questioner", 1);
    const Json sent = Json::parse(requests("save_questioner").front().form.value("answers").toStdString());
    ASSERT_EQ(sent.size(), 3);
    // Ids are numbers in the survey but texts in the answer: 7 is sent as "7".
    EXPECT_EQ(sent[0].at("question_id"), "7");
    EXPECT_EQ(sent[0].at("option_id"), Json::array({"2"})) << "only the radio button left on";
    EXPECT_EQ(sent[1].at("option_id"), Json::array({"4", "5"})) << "in the options' order, as texts";
    EXPECT_EQ(sent[2].at("option_id"), nullptr);
    EXPECT_EQ(sent[2].at("answer_text"), "Bigger cards");
    waitGone("popup_questionnaire", 1);

    fault("clear");
    waitUntil("the answered survey to go", [] { return Storage::GetInstance().UserSurvey()->empty(); });
}

TEST_F(SurveyJourney, TheSideMenusEntryOpensTheSurveyAndGoesOnceItIsSent)
{
    // Does without startWith, which would open the popup itself; here the menu entry has to do it.
    sandbox().fixtures().edit("profile")["survey"] = Json::parse(k_Survey);
    signInAndStay(1);
    PopupManager::GetInstance()->CloseAll();
    step(1);
    tap("side_menu_button");
    step(0.6);
    EXPECT_EQ(text("side_menu_questionnaire_count"), "3");
    tap("side_menu_questionnaire");
    wait("popup_questionnaire/submit");
    step(0.5);
    tap(option(0, 1));
    tap(option(1, 0));
    type("popup_questionnaire/survey_question#2/answer", "More rooms");
    tap("popup_questionnaire/submit");
    awaitPosts("save_questioner", 1);
    waitGone("side_menu_questionnaire");
    EXPECT_EQ(SurveyPopup::QuestionCount(), 0);
}

TEST_F(SurveyJourney, NothingAnsweredSendsNothingAndStays)
{
    startWith(Json::parse(k_Survey));
    tap("popup_questionnaire/submit");
    // Gives a wrongly sent post time to show up before the second try.
    step(1);
    tap("popup_questionnaire/submit");
    step(1);
    EXPECT_TRUE(find("popup_questionnaire"));
    EXPECT_EQ(posts("save_questioner"), 0);

    // One answer out of three questions is enough to send.
    tap(option(0, 2));
    tap("popup_questionnaire/submit");
    awaitPosts("save_questioner", 1);
}

TEST_F(SurveyJourney, AMalformedSurveyClosesAtOnceAndSendsNothing)
{
    // In turn: a checkbox without options, an unknown type word, no type at all, and an entry that
    // is not an object.
    const Json broken[] = {
        Json::parse(R"([{"question_id": 1, "type": "checkbox", "question": "Which?", "option": null}])"),
        Json::parse(R"([{"question_id": 1, "type": "slider", "question": "How much?", "option": null}])"),
        Json::parse(R"([{"question_id": 1, "question": "Which?", "option": null}])"),
        Json::parse(R"([7])"),
    };
    signInAndStay(1);
    PopupManager::GetInstance()->CloseAll();
    for (const Json& survey : broken) {
        SCOPED_TRACE(survey.dump());
        Storage::GetInstance().UserData().set("questioner", *Value::fromJson(QByteArray::fromStdString(survey.dump())));
        PopupManager::GetInstance()->AddPopup("popup_questionnaire");
        waitGone("popup_questionnaire", 2);
    }
    EXPECT_EQ(posts("save_questioner"), 0);
}

// An unknown type number still shows its question, whereas an unknown word such as "slider" closes
// the popup. The type may also be a number written as text, like "2".
TEST_F(SurveyJourney, AFreeTextQuestionWithoutOptionsAndAnUnknownTypeNumberAreShown)
{
    startWith(Json::parse(R"([{"question_id": 1, "type": "2", "question": "Anything else?", "option": null},
                              {"question_id": 2, "type": 5, "question": "Later", "option": null}])"));
    wait("popup_questionnaire/survey_question#0/answer");
    EXPECT_EQ(text("popup_questionnaire/survey_question#1/question"), "2. Later");
}
