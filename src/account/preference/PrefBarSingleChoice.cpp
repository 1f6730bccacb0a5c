/*
 * Turns a question into a bar that the player can answer, and the bar back into an answer to send.
 * SetupPreference stores the question, fills the widget from the stored answer and only then binds
 * the change handler, so filling does not pass for a change by the player. The dropdown bars work
 * in option positions, while answers hold option ids; positionOf and m_Answer translate between
 * them. isSelected tells whether the bar has something to send.
 */
#include "account/preference/PrefBarSingleChoice.h"

#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "core/localization/Languages.h"
#include "core/root/SocialEngine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "ui/dropdowns/DropdownMultiSelectable.h"
#include "ui/dropdowns/DropdownWithTitle.h"

namespace Preference {

REGISTER_QML_TYPE(PrefBarSingleChoice)
REGISTER_QML_TYPE(PrefBarMultipleChoice)
REGISTER_QML_TYPE(PrefBarCustom)

const SocialUserVO::Preference& PrefBarSingleChoice::question() const
{
    // Reading the question before SetupPreference raises an error instead of dereferencing an
    // empty optional.
    if (!m_Preference)
        throw Error("A preference bar was used before it was set up");
    return *m_Preference;
}

void PrefBarSingleChoice::showTitle()
{
    const auto language = SocialEngine::backend().getSettingsVO().LanguageCode();
    m_PreferenceTitle->setPlainText(question().GetQuestion(static_cast<int>(language)));
}

List<QString> PrefBarSingleChoice::optionTexts() const
{
    List<QString> texts;
    for (const SocialUserVO::PreferenceOption& option : question().Options)
        texts.push_back(option.Option);
    return texts;
}

// Searches in list order: with option ids 10, 20 and 30, the id 20 gives 1, and an id that the
// question does not offer gives nullopt, which callers skip.
std::optional<int> PrefBarSingleChoice::positionOf(int optionId) const
{
    const List<SocialUserVO::PreferenceOption>& options = question().Options;
    for (int position = 0; position < options.count(); ++position) {
        if (options[position].ID == optionId)
            return position;
    }
    return std::nullopt;
}

void PrefBarSingleChoice::SetupPreference(const SocialUserVO::Preference& preference,
                                          const std::optional<SocialUserVO::PreferenceAnswer>& answer)
{
    m_Preference = preference;
    showTitle();
    m_DropDownSingle->ClearOptions();
    m_DropDownSingle->AddOptions(optionTexts());
    if (answer && answer->OptionIDs && !answer->OptionIDs->empty()) {
        std::optional<int> first;
        for (int id : *answer->OptionIDs) {
            if (const auto position = positionOf(id)) {
                isSelected = true;
                // value_or keeps the first known position: with options 10, 20, 30 and stored ids
                // 99, 30, 10, the 99 is skipped, 30 sets first to 2, and 10 leaves it there.
                first = first.value_or(*position);
            }
        }
        if (first) {
            m_DropDownSingle->setValue(*first);
            m_ImageArrow->setSprite(m_SpriteSelected);
        }
    } else {
        m_DropDownSingle->setValue(-1);
        m_DropDownSingle->RefreshShownValue();
    }
    m_DropDownSingle->onValueChanged.add(this, &PrefBarSingleChoice::onDropdownValueChanged);
}

void PrefBarSingleChoice::onDropdownValueChanged(int)
{
    isSelected = true;
}

List<int> PrefBarSingleChoice::SelectedIndexes() const
{
    if (!isSelected)
        return {};
    // The max keeps the upper bound from falling below 0, which std::clamp does not allow. A
    // question without options therefore gives {0}, and m_Answer drops that position.
    const int last = std::max(0, question().Options.count() - 1);
    return {std::clamp(m_DropDownSingle->value(), 0, last)};
}

SocialUserVO::PreferenceAnswer PrefBarSingleChoice::m_Answer() const
{
    List<int> ids;
    for (int position : SelectedIndexes()) {
        // Also serves the multiple-choice bar, whose mask may hold bits beyond the last option;
        // such positions have no id to send.
        if (position < question().Options.count())
            ids.push_back(question().Options[position].ID);
    }
    return {question().ID, ids, QString()};
}

void PrefBarMultipleChoice::SetupPreference(const SocialUserVO::Preference& preference,
                                            const std::optional<SocialUserVO::PreferenceAnswer>& answer)
{
    m_Preference = preference;
    showTitle();
    m_DropDownMultiple->setAllowMultiSelect(true);
    m_DropDownMultiple->ClearOptions();
    m_DropDownMultiple->AddOptions(optionTexts());
    m_DropDownMultiple->NothingSelectedText = QString();
    if (answer && answer->OptionIDs) {
        const List<int>& ids = *answer->OptionIDs;
        // Bit n stands for the option at position n: stored options at positions 0 and 2 give 1 |
        // 4 = 5, which SelectedIndexes reads back as 0 and 2.
        quint32 mask = 0;
        QString caption;
        for (int i = 0; i < ids.count(); ++i) {
            const auto position = positionOf(ids[i]);
            if (!position)
                continue;
            mask |= 1u << (*position % 32);
            caption += question().Options[*position].Option;
            if (i != ids.count() - 1)
                caption += ", ";
            m_ImageArrow->setSprite(m_SpriteSelected);
        }
        m_DropDownMultiple->MultipleSelectedText = caption;
        m_DropDownMultiple->setValue(mask);
        m_DropDownMultiple->RefreshShownValue();
    }
    // Setup leaves isSelected alone and binds this last, so a question that the player does not
    // touch is not sent again.
    m_DropDownMultiple->onValueChanged.add(this, &PrefBarMultipleChoice::onDropdownValueChanged);
}

void PrefBarMultipleChoice::onDropdownValueChanged(quint32)
{
    isSelected = true;
    QStringList texts;
    for (int position : SelectedIndexes())
        texts.append(question().Options[position].Option);
    showCaption(texts.join(", "));
}

void PrefBarMultipleChoice::showCaption(const QString& text)
{
    m_DropDownMultiple->MultipleSelectedText = text;
    m_DropDownMultiple->RefreshShownValue();
}

List<int> PrefBarMultipleChoice::SelectedIndexes() const
{
    List<int> positions;
    const quint32 mask = m_DropDownMultiple->value();
    for (int bit = 0; bit < 32; ++bit) {
        if (mask & (1u << bit))
            positions.push_back(bit);
    }
    return positions;
}

void PrefBarCustom::SetupPreference(const SocialUserVO::Preference& preference,
                                    const std::optional<SocialUserVO::PreferenceAnswer>& answer)
{
    m_Preference = preference;
    showTitle();
    if (answer)
        m_UserInput->setText(answer->AnswerText);
    m_UserInput->onEndEdit.add(this, &PrefBarCustom::onEndEdit);
}

void PrefBarCustom::onEndEdit(const QString& text)
{
    // Emptying the field withdraws the answer, and the bar is then left out of what is sent.
    isSelected = !text.isEmpty();
}

SocialUserVO::PreferenceAnswer PrefBarCustom::m_Answer() const
{
    return {question().ID, m_UserInput->text()};
}

} // namespace Preference

#include "moc_PrefBarSingleChoice.cpp"
