/*
 * Fills a reusable row with one club member, whose picture may arrive later than the rest.
 * ShowMember comes first, since the other updates read the member it sets. QueuePicture then picks
 * a drawn face or asks the queue, and both ways end in SetHeadIcon, which keeps the picture in the
 * row and in the member and announces it with an event.
 */
#include "clubs/members/UIClubMember.h"

#include "clubs/members/UIClubProfilePage.h"
#include "clubs/model/ClubMemberVO.h"
#include "core/events/ClubEvents.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/pictures/SocialUserPictureQueue.h"

#include <numeric>

REGISTER_QML_TYPE(UIClubMember)

namespace {
constexpr float k_GlowPass = 1;
constexpr int k_GlowPasses = 7;
/// The drawn faces, avatars/face_1 to face_12.
constexpr int k_RobotFaces = 12;
} // namespace

void UIClubMember::onCreate()
{
    m_HightLigt1->setOpacity(0);
    m_ShowProfile->onClick.add(this, [this] {
        // A list that sets no profile page, such as the join view's, leaves the press without
        // effect. The picture is the one the row holds at the press, which may still be empty.
        if (m_ProfilePage && MemberVO)
            m_ProfilePage->Show(MemberVO, m_Picture);
    });
}

void UIClubMember::ShowMember(const std::shared_ptr<ClubMemberVO>& member)
{
    // Without this, the profile page could open with the face of the member the row showed before.
    m_Picture = {};
    setActive(true);
    MemberVO = member;
    UpdateRank();
    if (m_TextLevel)
        m_TextLevel->setPlainText(QString::number(member->level));
    // A picture kept with the member from an earlier fetch shows at once; otherwise the plain
    // person icon fills in.
    if (m_Icon)
        m_Icon->setSprite(member->UserAvatar ? member->UserAvatar : Sprite("icons/person"));
    m_MemberName->setPlainText(member->name);
    m_MemberType->setKey(member->Role == ClubMemberVO::ClubRole::Admin ? "team_leader" : "member");
    UpdateDonation();
    UpdateLeaguePoints();
    // The counter is shared by all rows and is not reset, so stripes follow the order of the
    // calls, not a row's place. It starts at 1: the first call leaves the stripe off, the second
    // turns it on.
    const int n = m_Index++;
    if (m_LightImage)
        Scene::setActive(m_LightImage, n % 2 == 0);
    SetOnlineState();
}

void UIClubMember::SetProfilePage(UIClubProfilePage* page)
{
    m_ProfilePage = page;
}

void UIClubMember::UpdateRank()
{
    m_TextRank->setPlainText(QString::number(MemberVO->Rank));
}

void UIClubMember::UpdateDonation()
{
    m_DonateCoins->setPlainText(Utils::FormatLongNumber(double(MemberVO->donation)));
}

void UIClubMember::UpdateLeaguePoints()
{
    m_LeaguePoints->setPlainText(Utils::FormatLongNumber(double(MemberVO->league_points)));
}

void UIClubMember::SetOnlineState()
{
    // Unlike the three updates above, this one may be called before the row has a member.
    if (m_OnlineState && MemberVO)
        Scene::setActive(m_OnlineState, MemberVO->IsOnline);
}

void UIClubMember::SetHeadIcon(const QString& userId, const Sprite& picture)
{
    if (!MemberVO || MemberVO->user_id != userId)
        return;
    m_Picture = picture;
    // Kept with the member, for the chat's lines that are made later.
    MemberVO->UserAvatar = picture;
    if (m_Icon)
        m_Icon->setSprite(picture);
    // Raised last, so that a listener that reads the member already finds the new picture there.
    Events::instance().Raise(UISetUserImage{{"userID", userId}, {"image", Value::record(picture)}});
}

void UIClubMember::QueuePicture(SocialUserPictureQueue* queue)
{
    // A robot of the club has no picture of its own to fetch: it wears one of the drawn faces, always the same one.
    if (MemberVO && MemberVO->platform.compare("bot", Qt::CaseInsensitive) == 0) {
        // The sum of the id's character codes, modulo 12, plus 1, gives a face from 1 to 12. For
        // the id "ab", 97 + 98 is 195, which leaves 3, so it wears face 4.
        const int face = std::accumulate(MemberVO->user_id.cbegin(), MemberVO->user_id.cend(), 0,
                                         [](int sum, QChar letter) { return sum + letter.unicode(); }) %
                             k_RobotFaces +
                         1;
        SetHeadIcon(MemberVO->user_id, Sprite(QString("avatars/face_%1").arg(face)));
        return;
    }
    if (!queue || !MemberVO || MemberVO->platform.isEmpty() || MemberVO->platformId.isEmpty())
        return;
    // The user id is copied into the callback, because the row may show someone else when the
    // picture comes; SetHeadIcon compares the two.
    queue->Queue(
        MemberVO->platformId, MemberVO->platform,
        guarded(this, [this, userId = MemberVO->user_id](const Sprite& picture) { SetHeadIcon(userId, picture); }));
}

void UIClubMember::HightLight(Action onComplete)
{
    m_HightLigt1->setOpacity(0);
    Tween::fade(m_HightLigt1, 1, k_GlowPass)
        .ease(QEasingCurve::OutCubic)
        .loops(k_GlowPasses, Tween::Loop::Yoyo)
        .onComplete(this, std::move(onComplete));
}

#include "moc_UIClubMember.cpp"
