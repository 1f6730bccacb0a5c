// What the player is asked: preferences, the survey, the age, and feedback.
#include "sandbox/http/Language.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

/// Keeps the call's "answers" in `kept`, by the id under `idKey`, which must be that of one of `questions`.
void keepAnswers(const Call& call, const Json& questions, const char* idKey, Json& kept)
{
    // The expected shape, a list of objects that may hold a list of options, stays within this.
    // The callback drops what is nested deeper.
    constexpr int kMaxDepth = 4;
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxDepth; };
    // The last argument turns off exceptions: malformed text comes back as a discarded value,
    // which is no array and so ends in the refusal below.
    const Json answers = Json::parse(call.text("answers").toStdString(), isShallow, false);
    if (!answers.is_array())
        throw Refusal("answers must be a list");
    for (const Json& answer : answers) {
        // An answer that is not an object gets an empty id, so it is refused as an unknown
        // question instead of failing in value().
        const QString id = answer.is_object() ? toText(answer.value(idKey, Json())) : QString();
        if (std::ranges::none_of(questions, [&](const Json& question) { return toText(question.at(idKey)) == id; }))
            throw Refusal("unknown question");
        QStringList options;
        // [2, 5] is kept as "2,5". A single 2 works as well, since Json iterates a scalar as one
        // element, and a missing "option_id" gives an empty text.
        for (const Json& option : answer.value("option_id", Json()))
            options.append(QString::number(toText(option).toInt()));
        // Keyed by the question's id, so answering again replaces the earlier answer. Answers
        // before a bad one are already written when it is refused, and it is the `Refusal` that
        // undoes them.
        kept[id.toStdString()] = {{idKey, id.toInt()},
                                  {"option_id", options.join(',')},
                                  {"answer_text", toText(answer.value("answer_text", Json()))}};
    }
}

Json preferenceAnswers(Call& call)
{
    Json answers = Json::array();
    // Goes through the values only: the app gets a plain list, without the ids that serve as keys
    // in the state.
    for (const Json& answer : call.player().state("preferences"))
        answers.push_back(answer);
    return answers;
}

/// A question's choices in the player's language; the app shows them as they come.
Json optionsIn(const Json& options, const QString& language)
{
    // A question without choices has null here, which goes out unchanged.
    if (!options.is_array())
        return options;
    Json spoken = Json::array();
    // Taken by value, because the text is replaced and the original belongs to the fixture that
    // later calls read.
    for (Json option : options) {
        if (option.contains("option"))
            option["option"] = textIn(option.at("option"), language);
        spoken.push_back(option);
    }
    return spoken;
}

void listOpenSurveyQuestions(Call& call)
{
    const QString language = languageOf(call);
    Json open = Json::array();
    for (Json question : call.fixture("profile").at("survey")) {
        // Answered questions are left out. saveSurvey() lists again after saving, so its reply
        // holds just what remains to be asked.
        if (call.player().state("survey").contains(toText(question.at("question_id")).toStdString()))
            continue;
        question["question"] = textIn(question.value("question", Json()), language);
        question["option"] = optionsIn(question.value("option", Json()), language);
        open.push_back(question);
    }
    call.reply["questioner"] = open;
}

/// The app picks a question's text by its own language, out of all seven; the choices come in the player's.
Json preferencesIn(Call& call)
{
    const QString language = languageOf(call);
    Json spoken = Json::array();
    for (Json preference : call.fixture("profile").at("preferences")) {
        if (preference.contains("question")) {
            // Puts the translations into keys that begin with "question_"; the combined entry they
            // came from is then removed from the copy.
            spreadTexts(preference, "question_", preference.at("question"));
            preference.erase("question");
        }
        preference["option"] = optionsIn(preference.value("option", Json()), language);
        spoken.push_back(preference);
    }
    return spoken;
}

void describeAge(Call& call)
{
    const Json& age = call.player().state("age");
    // A key that is not kept yet is sent as null, so the app gets both in either case.
    for (const char* key : {"age_input", "age_input_limit_end_time"})
        call.reply[key] = age.value(key, Json());
}

void describeQuestions(Call& call)
{
    const Json& rules = call.fixture("profile");
    call.reply["user_info"].update(
        {{"preferences", preferencesIn(call)}, {"preferences_answer", preferenceAnswers(call)}});
    listOpenSurveyQuestions(call);
    for (const char* key : {"is_check_age", "age_limit"})
        call.reply[key] = rules.at("age").at(key);
    describeAge(call);
}

void savePreferences(Call& call)
{
    keepAnswers(call, call.fixture("profile").at("preferences"), "preferences_id", call.player().state("preferences"));
    call.reply["preferences_answer"] = preferenceAnswers(call);
}

void saveSurvey(Call& call)
{
    keepAnswers(call, call.fixture("profile").at("survey"), "question_id", call.player().state("survey"));
    listOpenSurveyQuestions(call);
}

/// Someone who gave too low an age must wait before giving another.
void saveAge(Call& call)
{
    const Json& rules = call.fixture("profile").at("age");
    Json& age = call.player().state("age");
    // During the wait a new age is ignored without an error, and the reply repeats the kept age
    // and the end of the wait.
    if (age.value<qint64>("age_input_limit_end_time", 0) <= call.now()) {
        // Brings odd input into range: -5 becomes 0 and 200 becomes 150.
        const qint64 years = std::clamp<qint64>(call.number("age_input"), 0, 150);
        // With an "age_limit" of 18 and "retry_seconds" of 3600, a 17 given at 1000 sets 4600. An
        // 18 sets 0, which lies in the past, so the next answer is taken at once.
        const qint64 nextTry = years < rules.at("age_limit") ? call.now() + rules.at("retry_seconds").get<qint64>() : 0;
        age = {{"age_input", years}, {"age_input_limit_end_time", nextTry}};
    }
    describeAge(call);
}

void saveFeedback(Call& call)
{
    // Trimmed for this test only; what is kept is the text as sent.
    if (call.text("feedback").trimmed().isEmpty())
        throw Refusal("no feedback");
    // Appends, so earlier feedback stays; the first push_back() turns the missing list into one.
    call.player().state("feedback")["sent"].push_back(
        {{"time", call.now()}, {"email", call.text("email")}, {"feedback", call.text("feedback")}});
}

const LoginBlock questions("questions", {.reply = describeQuestions});
const Action preferences("save_user_info", {"type", "preferences"}, savePreferences);
const Action survey("save_questioner", saveSurvey);
const Action age("save_user_age_for_android", saveAge);
const Action feedback("save_feedback", saveFeedback);

} // namespace
} // namespace sandbox
