#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Behaviour.h"
#include "ui/popups/BasicPopup.h"

class InputField;
class Label;
class Toggle;

enum class eSurveyType { checkbox = 0, radio = 1, textarea = 2 };

/// One answer that a survey question offers.
struct SurveyOption {
    QString ID;
    QString Option;
    bool IsSelected = false;
};

/// The control of one option: a check box or a radio button, tagged with the option it stands for.
class SurveyOptionView : public Behaviour {
    Q_OBJECT

public:
    WIRED(Toggle*, m_Toggle);
    WIRED(Label*, m_Label);

    SurveyOption tag;
};

/// One numbered question of the survey, answered with check boxes, radio buttons or a text.
class Question : public Behaviour {
    Q_OBJECT

public:
    WIRED(Template, m_SingleOption);
    WIRED(Template, m_MultipleOption);
    WIRED(Label*, m_Question);
    WIRED(InputField*, m_InputField);
    /// Where the options go.
    WIRED(QQuickItem*, m_OptionParent);

    QString m_ID;
    /// An `eSurveyType`, or any other number that the server sent.
    int m_QuestionType = 0;
    QString m_QuestionString;
    std::optional<List<SurveyOption>> m_Options;

    Question* SetUpQuestion(const QString& id, const QString& question, int type,
                            std::optional<List<SurveyOption>> options, int number);
    void OnOptionValueChange(Toggle& toggle);
    /// The answer to send, if the player gave one.
    std::optional<Dict> answer() const;

private:
    void addOptions(const Template& option, bool isOneOfGroup);
};

/// "popup_questionnaire": the survey that the backend put into the login reply, sent back in one go.
class SurveyPopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_QuestionParent);
    WIRED(Template, m_QuestionTemplate);

    List<Ref<Question>> m_Questions;
    /// An answer is on its way.
    bool clicked = false;

    /// Sends what is answered and closes; false, sending nothing, while nothing is answered.
    Q_INVOKABLE bool SubmitAnswers();

    /// How many questions the stored survey holds: its entry shows, with this number, while there are any.
    static int QuestionCount();

private:
    void onStart() override;
    void buildQuestions();
};
