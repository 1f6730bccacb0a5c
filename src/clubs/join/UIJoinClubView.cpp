/*
 * Shows one club to a player outside it: the details, the level bar, the member rows, and one of
 * three buttons. Join and request presses both go to the callback given to Init, and the request
 * button turns pending only when OnRequestSent names the club on screen. The clubs asked today are
 * kept in Storage beside the day they belong to, and Show reads them back through IsRequested.
 */
#include "clubs/join/UIJoinClubView.h"

#include "clubs/help/UIClubTutorial.h"
#include "clubs/members/UIClubMember.h"
#include "clubs/model/ClubVO.h"
#include "clubs/scene/ClubSystem.h"
#include "core/events/ClubEvents.h"
#include "core/localization/Localization.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/time/Time.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/pictures/SocialUserPictureQueue.h"

REGISTER_QML_TYPE(UIJoinClubView)

namespace {

int today()
{
    // The day turns at midnight UTC, not at the player's own midnight.
    return Time::utcNow().date().dayOfYear();
}

} // namespace

void UIJoinClubView::onCreate()
{
    // The search takes in inactive objects, so the queue is found even while it is hidden.
    m_Queue = findInChildren<SocialUserPictureQueue>(Scene::Search::WithInactive);
    m_JoinBtn->onClick.add(this, [this] {
        if (OnJoin && m_ClubVO)
            OnJoin(m_ClubVO);
    });
    m_RequestBtn->onClick.add(this, [this] {
        if (OnJoin && m_ClubVO)
            OnJoin(m_ClubVO);
    });
    m_FullBtn->onClick.add(this, [] {
        Events::instance().Raise(
            ShowScrollTips{{"message", Localization::Localize("club_joinclubview_tips_joinbuttonfull")}});
    });
    m_BackBtn->onClick.add(this, [this] {
        if (m_onBack)
            m_onBack();
    });
}

void UIJoinClubView::Init(std::function<void(const std::shared_ptr<ClubVO>&)> onJoin, Action onBack)
{
    OnJoin = std::move(onJoin);
    m_onBack = std::move(onBack);
}

void UIJoinClubView::SetClubIcon(const Sprite& icon)
{
    // An empty sprite leaves the icon that is already there.
    if (icon)
        m_ClubIcon->setSprite(icon);
}

void UIJoinClubView::Show(const std::shared_ptr<ClubVO>& club)
{
    m_ClubVO = club;
    m_ClubLevel->setPlainText(Localization::Localize("unlock_level") + " " + QString::number(club->level));
    m_ClubName->setPlainText(club->name);
    m_TextDesc->setPlainText(club->des);
    m_TextDonateCoins->setPlainText(Utils::FormatLongNumber(double(club->donation)));
    m_TextLeaguePoints->setPlainText(Utils::FormatLongNumber(double(club->league_points)));
    if (club->type == int(ClubVO::InviteType::Invite) || club->type == int(ClubVO::InviteType::Join))
        m_InviteType->setPlainText(ClubSystem::GetInviteTypeText(club->type));

    // All rows are hidden first and ShowMember brings back those in use: after a club of ten, a
    // club of three leaves seven hidden.
    for (const Ref<UIClubMember>& row : m_ClubMembers)
        row->Hide();
    for (int index = 0; index < club->Members.count(); ++index) {
        if (m_ClubMembers.count() <= index)
            m_ClubMembers.push_back(m_MemberTemplate.instantiate<UIClubMember>(m_MemberParent));
        UIClubMember& row = *m_ClubMembers[index];
        const auto& member = club->Members[index];
        row.ShowMember(member);
        // This must follow ShowMember, which clears the row's picture and sets the member whose
        // picture is asked for.
        row.QueuePicture(m_Queue.get());
    }

    const std::optional<ClubLevelVO> next = club->NextLevelVO();
    // With 300 donated and 1200 needed, the bar is a quarter full. Without a next level, or with a
    // need of zero, it is full, which also avoids dividing by zero.
    m_LevelBar->setFillAmount(next && next->donation > 0 ? float(club->donation) / float(next->donation) : 1.0f);

    // A full club shows only the full button, whatever its type, and the request state and the
    // guide below are then left alone.
    const bool isFull = club->CurrentMemberAmount() >= club->max_members;
    Scene::setActive(m_FullBtn, isFull);
    const bool isRequest = club->type == int(ClubVO::InviteType::Invite);
    Scene::setActive(m_JoinBtn, !isFull && !isRequest);
    Scene::setActive(m_RequestBtn, !isFull && isRequest);
    if (isFull)
        return;
    // The button may still be pending from the club shown before, so it is reset before this
    // club's own state is looked up.
    m_RequestBtn->setInteractable(true);
    m_RequestBtnText->setKey("request");
    if (IsRequested(int(club->id)))
        OnRequestFinished();
    // The guide points at the way in; a tap on it, as on OK, ends the guide.
    UIClubTutorial* tutorial = isRequest ? m_TutorialRequest : m_TutorialJoin;
    // The targets can be set after the call, because the guide shows only half a second later.
    if (tutorial && tutorial->ActiveTutorial())
        tutorial->SetTargets({isRequest ? static_cast<QQuickItem*>(m_RequestBtn) : m_JoinBtn});
}

bool UIJoinClubView::IsRequested(int clubId)
{
    if (Storage::RequestJoinClubDay() == today())
        return Storage::RecentRequestJoinClubs().contains(clubId);
    // Asking also writes: the first question of a new day empties the list and stores the day, so
    // a list saved on day 41 is gone when it is read on day 42.
    Storage::setRequestJoinClubDay(today());
    Storage::setRecentRequestJoinClubs({});
    return false;
}

void UIJoinClubView::OnRequestSent(qint64 clubId)
{
    // The player may have opened another club before the answer comes, and that club's button must
    // not turn pending.
    if (m_ClubVO && m_ClubVO->id == clubId)
        OnRequestFinished();
}

void UIJoinClubView::OnRequestFinished()
{
    m_RequestBtn->setInteractable(false);
    m_RequestBtnText->setKey("pending");
    List<int> clubs = Storage::RecentRequestJoinClubs();
    clubs.push_back(int(m_ClubVO->id));
    Storage::setRecentRequestJoinClubs(clubs);
    // The day is stored with the list, because IsRequested empties a list whose day is not today.
    Storage::setRequestJoinClubDay(today());
}

#include "moc_UIJoinClubView.cpp"
