/*
 * Takes the questionnaire from the player's record to the screen and the answers to the backend.
 * On start the controller copies questions and stored answers into a model, and the view makes and
 * fills a bar for each question of a known type. OnSubmit has the model turn the bars into a JSON
 * list, send it and put up the wait effect; the update event later brings a confirmation popup and
 * a recount of reminders. The model must be made before the view, which is built from its lists.
 */
#include "account/preference/PreferenceController.h"

#include "account/preference/PrefBarSingleChoice.h"
#include "backend/SocialImpl.h"
#include "core/events/AccountEvents.h"
#include "core/root/SocialEngine.h"
#include "engine/scene/Scene.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"

namespace Preference {

REGISTER_QML_TYPE(PreferenceViewPresenter)
REGISTER_QML_TYPE(PreferenceController)

PreferenceModel::PreferenceModel()
{
    const SocialUserVO& user = SocialEngine::backend().user();
    // A record without questions or answers gives empty lists, so the view then makes no bars or
    // leaves them unfilled.
    Preferences = user.Preferences().value_or(List<SocialUserVO::Preference>());
    Answers = user.PreferenceAnswers().value_or(List<SocialUserVO::PreferenceAnswer>());
}

QString PreferenceModel::AnswersJson(const List<PrefBarSingleChoice*>& bars)
{
    Array list;
    for (const PrefBarSingleChoice* bar : bars) {
        if (!bar->isSelected)
            continue;
        const SocialUserVO::PreferenceAnswer answer = bar->m_Answer();
        // Stays null for an answer in words, which goes out as answer_text. An answer by options
        // sends its ids and an empty text: options 4 and 7 give an option_id of [4,7].
        Value optionIds;
        if (answer.OptionIDs)
            optionIds = Array::of(*answer.OptionIDs);
        list.add(Dict{{"preferences_id", answer.PreferenceID},
                      {"option_id", optionIds},
                      {"answer_text", answer.OptionIDs ? QString() : answer.AnswerText}});
    }
    return QString::fromUtf8(Value(list).toJson());
}

void PreferenceModel::CallSubmitPreference(const List<PrefBarSingleChoice*>& bars) const
{
    SocialEngine::backend().CallSaveUserPreference({{"answers", AnswersJson(bars)}});
    EffectManager::instance->AddEffect(EffectNameConstants::m_EffectWait);
}

void PreferenceViewPresenter::InitializeView(const List<SocialUserVO::Preference>& questions,
                                             const List<SocialUserVO::PreferenceAnswer>& answers)
{
    using Type = SocialUserVO::PreferenceType;
    for (const SocialUserVO::Preference& question : questions) {
        const Template* bar = question.Type == Type::select       ? &m_PreferenceBarSingle
                              : question.Type == Type::select_mul ? &m_PreferenceBarMultiple
                              : question.Type == Type::textarea   ? &m_PreferenceBarCustom
                                                                  : nullptr;
        // A question of another type gets no bar, so it is neither shown nor sent.
        if (!bar)
            continue;
        std::optional<SocialUserVO::PreferenceAnswer> stored;
        for (const SocialUserVO::PreferenceAnswer& answer : answers) {
            if (answer.PreferenceID == question.ID) {
                stored = answer;
                break;
            }
        }
        // The base type fits all three templates, because the other two bar classes derive from it
        // and SetupPreference is virtual.
        auto* made = bar->instantiate<PrefBarSingleChoice>(m_PreferenceBarParent);
        made->SetupPreference(question, stored);
        m_PreferenceBars.push_back(made);
    }
}

void PreferenceController::onStart()
{
    InitializeModel();
    InitializeView();
    Events::instance().AddListener<SocialUserPreferenceUpdateEvent>(this,
                                                                    &PreferenceController::onPreferenceUpdateEvent);
}

void PreferenceController::onDestroy()
{
    Events::instance().RemoveListener<SocialUserPreferenceUpdateEvent>(this,
                                                                       &PreferenceController::onPreferenceUpdateEvent);
}

void PreferenceController::InitializeModel()
{
    m_Model.emplace();
}

void PreferenceController::InitializeView()
{
    if (!m_View)
        m_View = require<PreferenceViewPresenter>();
    m_View->InitializeView(m_Model->Preferences, m_Model->Answers);
}

void PreferenceController::OnSubmit()
{
    m_Model->CallSubmitPreference(m_View->m_PreferenceBars);
}

void PreferenceController::onPreferenceUpdateEvent()
{
    // In front: the questionnaire's popup stays open behind it.
    ComPopupUtils::AddTextDialoguePopup("preference_submit_popup_title", "preference_submit_popup_message", "OK", true,
                                        true);
    // A SettingPopup that is open listens for this and refreshes its reminder badge.
    Events::instance().Raise(UIReminderCountUpdateEvent());
}

} // namespace Preference

#include "moc_PreferenceController.cpp"
