#include "clubs/join/UIClubBtn.h"

#include "clubs/model/ClubVO.h"
#include "clubs/scene/ClubSystem.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(UIClubBtn)

void UIClubBtn::onCreate()
{
    m_Button->onClick.add(this, [this] {
        if (m_onClick && m_ClubVO)
            m_onClick(m_ClubVO);
    });
}

void UIClubBtn::ShowButton(const std::shared_ptr<ClubVO>& club)
{
    setActive(true);
    m_ClubVO = club;
    // The name is the players' own, so it is shown as it stands.
    m_ClubName->setPlainText(club->name);
    m_InviteType->setPlainText(ClubSystem::GetInviteTypeText(club->type));
    m_MemberAcount->setPlainText(QString("%1/%2").arg(club->CurrentMemberAmount()).arg(club->max_members));
    m_LeaguePoints->setPlainText(Utils::FormatLongNumber(double(club->league_points)));
    m_Level->setPlainText(Localization::Localize("club_chat_view_level") + QString::number(club->level));
}

void UIClubBtn::Show(const std::shared_ptr<ClubVO>& club, const Sprite& icon, const Sprite& category)
{
    ShowButton(club);
    m_Icon->setSprite(icon);
    m_SeasonLevelIcon->setSprite(category);
}

#include "moc_UIClubBtn.cpp"
