#pragma once

#include "engine/base/Value.h"
#include "ui/popups/BasicPopup.h"

class Label;
class LoyaltyLevelUpEffect;
class ScrollView;

/// After a rise of the loyalty level: the old level's privileges, the change of badge, then each changed value turning
/// into the new one.
class LoyaltyLevelupPopup : public BasicPopup {
    Q_OBJECT

public:
    /// The change of badge, played once the popup has opened.
    WIRED(LoyaltyLevelUpEffect*, m_EffectController);
    WIRED(Template, m_PrivilegeDescription);
    WIRED_AS(QQuickItem*, DescriptionParent, descriptionParent);
    WIRED(ScrollView*, m_ScrollRect);
    WIRED(QColor, m_ColorOnComplete);

    void SetUpPopup(int levelBefore, int levelAfter);
    void load() override;
    /// The change of badge is over: the values follow.
    void OnEffectComplete();

    int m_LevelBefore = 0;
    int m_LevelAfter = 0;
    Dict m_UserPrivilegiesBefore;
    Dict m_UserPrivilegiesAfter;
    List<std::pair<QString, Ref<QQuickItem>>> m_PrivilegeGOs;

private:
    void onStart() override;
    Task opening();
    Task updateValues();
};
