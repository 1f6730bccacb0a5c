#pragma once

#include "backend/records/SocialUserVO.h"
#include "engine/scene/Behaviour.h"

class DropdownMultiSelectable;
class DropdownWithTitle;
class Image;
class InputField;
class Label;

namespace Preference {

/// One question of the questionnaire with a list of options, of which the player picks one. A bar holds an answer to
/// send once the player has changed it, or, for one choice, when the stored answer names one of its options.
class PrefBarSingleChoice : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_PreferenceTitle);
    WIRED_OPTIONAL(DropdownWithTitle*, m_DropDownSingle);
    WIRED(Image*, m_ImageArrow);
    WIRED(Sprite, m_SpriteSelected);
    WIRED(Sprite, m_SpriteNormal);

    std::optional<SocialUserVO::Preference> m_Preference;
    bool isSelected = false;

    /// The positions of the chosen options; none while the bar holds no answer.
    virtual List<int> SelectedIndexes() const;
    virtual SocialUserVO::PreferenceAnswer m_Answer() const;
    virtual void SetupPreference(const SocialUserVO::Preference& question,
                                 const std::optional<SocialUserVO::PreferenceAnswer>& answer);
    void onDropdownValueChanged(int index);

protected:
    const SocialUserVO::Preference& question() const;
    void showTitle();
    List<QString> optionTexts() const;
    /// The position of the option with that id, if there is one.
    std::optional<int> positionOf(int optionId) const;
};

/// A question whose options the player may pick several of.
class PrefBarMultipleChoice : public PrefBarSingleChoice {
    Q_OBJECT

public:
    WIRED(DropdownMultiSelectable*, m_DropDownMultiple);

    List<int> SelectedIndexes() const override;
    void SetupPreference(const SocialUserVO::Preference& question,
                         const std::optional<SocialUserVO::PreferenceAnswer>& answer) override;
    void onDropdownValueChanged(quint32 mask);

private:
    void showCaption(const QString& text);
};

/// A question that the player answers in words.
class PrefBarCustom : public PrefBarSingleChoice {
    Q_OBJECT

public:
    WIRED(InputField*, m_UserInput);

    SocialUserVO::PreferenceAnswer m_Answer() const override;
    void SetupPreference(const SocialUserVO::Preference& question,
                         const std::optional<SocialUserVO::PreferenceAnswer>& answer) override;
    void onEndEdit(const QString& text);
};

} // namespace Preference
