/*
 * Plays the star of a charge point and looks up a power-up's data by its id.
 */
#include "bingo/effects/Skills.h"

#include "engine/widgets/Animator.h"

REGISTER_QML_TYPE(ChargerItem)
REGISTER_QML_TYPE(SkillData)
REGISTER_QML_TYPE(SkillConf)
REGISTER_QML_TYPE(SkillInfo)
REGISTER_QML_TYPE(SkillBox)

void ChargerItem::PlayStar()
{
    m_Animator->play(SkillConstant::m_ChargerItemStar);
}

SkillData* SkillConf::GetSkillDataForID(const QString& id) const
{
    // A linear search in list order: if two entries share an id, the first one is returned.
    return m_SkillConf.firstWhere([&](const Ref<SkillData>& skill) { return skill->m_SkillID == id; });
}

#include "moc_Skills.cpp"
