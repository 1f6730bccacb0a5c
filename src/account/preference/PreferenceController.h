#pragma once

#include "backend/records/SocialUserVO.h"
#include "engine/scene/Behaviour.h"

namespace Preference {

class PrefBarSingleChoice;

/// The questions and the stored answers, as the player record had them when the model was made.
class PreferenceModel {
public:
    PreferenceModel();

    List<SocialUserVO::Preference> Preferences;
    List<SocialUserVO::PreferenceAnswer> Answers;

    /// Sends the answered bars, in their order, as one list: "[]" when none is answered.
    void CallSubmitPreference(const List<PrefBarSingleChoice*>& bars) const;
    /// The list that `CallSubmitPreference` sends.
    static QString AnswersJson(const List<PrefBarSingleChoice*>& bars);
};

/// The list of question bars: one bar of the question's kind for each question, filled from its stored answer.
class PreferenceViewPresenter : public Behaviour {
    Q_OBJECT

public:
    WIRED(Template, m_PreferenceBarSingle);
    WIRED(Template, m_PreferenceBarMultiple);
    WIRED(Template, m_PreferenceBarCustom);
    WIRED(QQuickItem*, m_PreferenceBarParent);

    List<PrefBarSingleChoice*> m_PreferenceBars;

    void InitializeView(const List<SocialUserVO::Preference>& questions,
                        const List<SocialUserVO::PreferenceAnswer>& answers);
};

/// Wires the questionnaire's model to its view, and thanks the player when the backend has kept the answers. The
/// view is built once, when the screen starts.
class PreferenceController : public Behaviour {
    Q_OBJECT

public:
    WIRED_OPTIONAL(PreferenceViewPresenter*, m_View);

    std::optional<PreferenceModel> m_Model;

    void InitializeModel();
    void InitializeView();
    Q_INVOKABLE void OnSubmit();
    void onPreferenceUpdateEvent();

private:
    void onStart() override;
    void onDestroy() override;
};

} // namespace Preference
