/*
 * Fills one row of a club list and passes a press on to the owner's callback with that club.
 * ShowButton sets the texts and the rank arrows, the two icon setters can follow on their own, and
 * Show does both at once. Rows are reused, so each fill replaces the club and ends a highlight
 * left from the last one.
 */
#include "clubs/join/UIClubBtn.h"

#include "clubs/model/ClubVO.h"
#include "clubs/scene/ClubSystem.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(UIClubBtn)

namespace {

/// Each of the highlight's three turns.
constexpr float k_HighLightSeconds = 1;
constexpr int k_HighLightLoops = 3;

} // namespace

void UIClubBtn::onCreate()
{
    // The callback and the club are read at the press, so both may be set or replaced after this.
    // A press before a club is shown does nothing.
    m_Button->onClick.add(this, [this] {
        if (m_onClick && m_ClubVO)
            m_onClick(m_ClubVO);
    });
}

void UIClubBtn::ShowButton(const std::shared_ptr<ClubVO>& club)
{
    setActive(true);
    m_ClubVO = club;
    // A reused row is lit only once it is the player's again.
    if (m_HighLightImage) {
        // The fade is stopped as well as hidden, so that it does not run on under the next club.
        Tween::killAll(m_HighLightImage);
        Scene::setActive(m_HighLightImage, false);
    }
    // The name is the players' own, so it is shown as it stands.
    m_ClubName->setPlainText(club->name);
    m_InviteType->setPlainText(ClubSystem::GetInviteTypeText(club->type));
    m_MemberAcount->setPlainText(QString("%1/%2").arg(club->CurrentMemberAmount()).arg(club->max_members));
    m_LeaguePoints->setPlainText(Utils::FormatLongNumber(double(club->league_points)));
    m_Level->setPlainText(Localization::Localize("club_chat_view_level") + QString::number(club->level));
    // A template may have either of the rank labels, both or neither.
    for (Label* rank : {m_RankText, m_RankTextMesh}) {
        if (rank)
            rank->setPlainText(QString::number(club->rank));
    }
    // The arrows work only as a set of three, and exactly one shows: a change of 2 lights up, 0
    // keep and -1 down.
    if (m_UpIcon && m_KeepIcon && m_DownIcon) {
        Scene::setActive(m_UpIcon, club->UpOrDown > 0);
        Scene::setActive(m_KeepIcon, club->UpOrDown == 0);
        Scene::setActive(m_DownIcon, club->UpOrDown < 0);
    }
}

void UIClubBtn::SetClubIcon(const Sprite& icon)
{
    if (m_Icon)
        m_Icon->setSprite(icon);
}

void UIClubBtn::SetClubCategoryIcon(const Sprite& icon)
{
    if (m_SeasonLevelIcon)
        m_SeasonLevelIcon->setSprite(icon);
}

void UIClubBtn::HightLight(Action done)
{
    if (!m_HighLightImage) {
        // With nothing to light, the callback runs at once, so a caller that waits for the end
        // still goes on.
        if (done)
            done();
        return;
    }
    Scene::setActive(m_HighLightImage, true);
    // An earlier highlight may have left the image lit, so the fade starts again from dark.
    m_HighLightImage->setOpacity(0);
    Tween::fade(m_HighLightImage, 1, k_HighLightSeconds)
        .ease(Ease::OutCubic)
        .loops(k_HighLightLoops, Tween::Loop::Yoyo)
        .onComplete(this, std::move(done));
}

void UIClubBtn::Show(const std::shared_ptr<ClubVO>& club, const Sprite& icon, const Sprite& category)
{
    ShowButton(club);
    m_Icon->setSprite(icon);
    m_SeasonLevelIcon->setSprite(category);
}

#include "moc_UIClubBtn.cpp"
