/*
 * Turns the stored survey into rows of questions and gathers the answers into one request.
 * SurveyPopup parses each entry and hands it to a Question, which builds its option views or shows
 * its text field. Toggles write their state back into the question's m_Options, and on submit each
 * question gives its answer from there or from the text field. Malformed data throws while the
 * rows are built, and onStart turns that into a log line and a closed popup.
 */
#include "account/survey/SurveyPopup.h"

#include "backend/SocialImpl.h"
#include "core/diagnostics/QA.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(SurveyOptionView)
REGISTER_QML_TYPE(Question)
REGISTER_QML_TYPE(SurveyPopup)

namespace {

/// Throws unless the entry has the key; null counts as present.
Value required(const Dict& entry, const QString& key)
{
    if (!entry.contains(key))
        throw Error("A survey question lacks \"" + key + '"');
    return entry.get(key);
}

// Accepts a known name or a number written as text. "radio" gives the value of eSurveyType::radio
// and "7" gives 7, while an empty or unknown word throws. A number that matches no known type is
// let through: its row shows only the question and never yields an answer.
int parseType(const Value& type)
{
    const QString name = type.text();
    for (const auto& [known, value] :
         {std::pair{"checkbox", eSurveyType::checkbox}, std::pair{"radio", eSurveyType::radio},
          std::pair{"textarea", eSurveyType::textarea}}) {
        if (name == known)
            return static_cast<int>(value);
    }
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    if (!isNumber)
        throw Error("A survey question has the type \"" + name + '"');
    return number;
}

// Null means that the question has no options, which suits a text question; a choice question then
// throws in addOptions. An empty list is different: it is accepted and gives a choice question
// with nothing to choose.
std::optional<List<SurveyOption>> parseOptions(const Value& options)
{
    if (options.isNull())
        return std::nullopt;
    const std::optional<Array> list = options.tryArray();
    if (!list)
        throw Error("A survey question's options are not a list");
    List<SurveyOption> parsed;
    for (const Value& option : *list) {
        const std::optional<Dict> entry = option.tryDict();
        if (!entry)
            throw Error("A survey option is not an object");
        // Both values are kept as text, so an ID sent as a number can be compared with the tag of
        // its view and goes back to the server as a string.
        parsed.push_back({.ID = required(*entry, "option_id").text(), .Option = required(*entry, "option").text()});
    }
    return parsed;
}

bool isChoice(int type)
{
    return type == static_cast<int>(eSurveyType::checkbox) || type == static_cast<int>(eSurveyType::radio);
}

} // namespace

Question* Question::SetUpQuestion(const QString& id, const QString& question, int type,
                                  std::optional<List<SurveyOption>> options, int number)
{
    m_ID = id;
    m_QuestionString = question;
    m_QuestionType = type;
    // Has to be set before addOptions below, which builds the views from m_Options.
    m_Options = std::move(options);
    // The server's words are shown as they are, never as markup.
    m_Question->setPlainText(QString::number(number) + ". " + question);
    if (type == static_cast<int>(eSurveyType::textarea))
        Scene::setActive(m_InputField, true);
    else if (type == static_cast<int>(eSurveyType::checkbox))
        addOptions(m_MultipleOption, false);
    else if (type == static_cast<int>(eSurveyType::radio))
        addOptions(m_SingleOption, true);
    return this;
}

void Question::addOptions(const Template& option, bool isOneOfGroup)
{
    if (!m_Options)
        throw Error("A choice question has no options");
    for (const SurveyOption& choice : *m_Options) {
        auto* view = option.instantiate<SurveyOptionView>(m_OptionParent);
        view->item()->setScale(1);
        // The ID is the one link from a view back to its entry in m_Options; OnOptionValueChange
        // searches by it.
        view->tag = {.ID = choice.ID};
        view->m_Label->setPlainText(choice.Option);
        // A radio button joins the group of its question, which keeps at most one of them on.
        if (auto* group = Scene::findInParents<ToggleGroup>(view->item()); group && isOneOfGroup)
            view->m_Toggle->setGroup(group);
        Toggle& toggle = *view->m_Toggle;
        // The signal carries only the new state, so the toggle is captured to tell which option
        // changed.
        toggle.onValueChanged.add(this, [this, &toggle](bool) { OnOptionValueChange(toggle); });
    }
}

void Question::OnOptionValueChange(Toggle& toggle)
{
    const auto* view = Scene::findInParents<SurveyOptionView>(&toggle);
    if (!view || !m_Options)
        return;
    for (SurveyOption& option : *m_Options) {
        if (option.ID == view->tag.ID) {
            // Copies the toggle's state instead of flipping the flag, so a repeated signal changes
            // nothing. If two options shared an ID, only the first would be updated.
            option.IsSelected = toggle.isOn();
            return;
        }
    }
}

// No value means unanswered, and SubmitAnswers leaves the question out. With options 4, 5 and 6,
// of which 4 and 6 are on, option_id is the list "4", "6" and answer_text is empty; a text answer
// has a null option_id instead.
std::optional<Dict> Question::answer() const
{
    if (isChoice(m_QuestionType)) {
        Array chosen;
        for (const SurveyOption& option : m_Options.value_or(List<SurveyOption>())) {
            if (option.IsSelected)
                chosen.add(option.ID);
        }
        if (chosen.empty())
            return std::nullopt;
        return Dict{{"question_id", m_ID}, {"option_id", chosen}, {"answer_text", ""}};
    }
    if (m_QuestionType != static_cast<int>(eSurveyType::textarea) || m_InputField->text().isEmpty())
        return std::nullopt;
    return Dict{{"question_id", m_ID}, {"option_id", nullptr}, {"answer_text", m_InputField->text()}};
}

void SurveyPopup::onStart()
{
    try {
        buildQuestions();
    } catch (const std::exception& failure) {
        // One bad question closes the whole survey, even if earlier rows were already built.
        QA::LogError(QString("The survey cannot be shown: ") + failure.what());
        ClosePopup();
    }
}

void SurveyPopup::buildQuestions()
{
    const std::optional<Array> survey = Storage::GetInstance().UserSurvey();
    // Only a missing survey is an error here; an empty list builds no rows.
    if (!survey)
        throw Error("There is no survey");
    int number = 1;
    for (const Value& entry : *survey) {
        const std::optional<Dict> question = entry.tryDict();
        if (!question)
            throw Error("A survey question is not an object");
        auto* row = m_QuestionTemplate.instantiate<Question>(m_QuestionParent);
        row->item()->setScale(1);
        m_Questions.push_back(row);
        // The shown number counts rows from 1 and has nothing to do with question_id, which is
        // what the answer carries.
        row->SetUpQuestion(required(*question, "question_id").text(), required(*question, "question").text(),
                           parseType(required(*question, "type")), parseOptions(required(*question, "option")),
                           number++);
    }
}

// Reads the stored survey, not the rows, so it works without an open popup; no survey counts as 0.
int SurveyPopup::QuestionCount()
{
    const std::optional<Array> survey = Storage::GetInstance().UserSurvey();
    return survey ? survey->count() : 0;
}

// Returns false only when nothing has been answered. True means that the answers were handed to
// the backend, now or by an earlier tap.
bool SurveyPopup::SubmitAnswers()
{
    // Sets the flag and tests its old value in one step, so a second tap sends nothing.
    if (std::exchange(clicked, true))
        return true;
    Array answers;
    for (const Ref<Question>& question : m_Questions) {
        if (std::optional<Dict> answer = question->answer())
            answers.add(*answer);
    }
    if (answers.empty()) {
        // Released again, or the player could not submit after filling something in.
        clicked = false;
        return false;
    }
    // The list travels as JSON text inside a single field. The popup closes without waiting for
    // the backend's reply.
    SocialEngine::backend().CallSubmitSurvey({{"answers", QString::fromUtf8(Value(answers).toJson())}});
    ClosePopup();
    return true;
}

#include "moc_SurveyPopup.cpp"
