/*
 * Drives the race view from the state that MissionModel holds: onEnable picks the result page or
 * the ranking, and onFrame counts down to the end. Requests go out through the model and their
 * answers come back through its callbacks, which redraw the view. While the race runs, m_Refresh
 * keeps asking for the ranking; after the end, showChecking stops it and m_GetResult asks for the
 * result, which opens the win or the failure page. m_IsEnd tells onFrame that the countdown is
 * over.
 */
#include "progression/missions/MissionTournament.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/PlayerEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "progression/missions/MissionModel.h"
#include "progression/missions/MissionPopup.h"
#include "ui/effects/EffectManager.h"
#include "ui/pictures/SocialUserPictureQueue.h"
#include "ui/pictures/UIUserImage.h"

REGISTER_QML_TYPE(MissionTournamentUser)
REGISTER_QML_TYPE(MissionTournament)

namespace {

using TournamentState = MissionModel::TournamentState;

/// Clients spread their requests over half a minute, so that they do not all ask at the same moment.
int spread()
{
    return Random::range(0, 30);
}

} // namespace

void MissionTournamentUser::SetInfo(const MissionTournamentUserVO& user, SocialUserPictureQueue& pictures)
{
    // The row keeps its own copy of the record, because UpdateScore reads the score from it later.
    m_UserVO = user;
    // A negative rank means unranked: -1 shows the "no_rank" text, while 3 shows "#3".
    m_RankText->setText(user.Rank < 0 ? Localization::Localize("no_rank") : "#" + QString::number(user.Rank));
    UpdateScore();
    m_RewardText->setText(Utils::FormatBalance(static_cast<double>(user.Reward)));
    m_HighlightBg->setVisible(user.IsMe);
    m_NormalBg->setVisible(!user.IsMe);
    m_RewardText->setColor(user.IsMe ? k_OwnRewardColor : QColor(Qt::white));
    // Rows are reused for other players at each ranking, so the picture is reset before a new one
    // is queued. The Facebook id wins when both ids are set; with neither, nothing is queued.
    m_Picture->ResetUserImage();
    if (!user.FacebookID.isEmpty())
        pictures.Queue(user.FacebookID, "facebook", m_Picture->receiver());
    else if (!user.GoogleID.isEmpty())
        pictures.Queue(user.GoogleID, "google", m_Picture->receiver());
}

void MissionTournamentUser::UpdateScore()
{
    // Before the first SetInfo there is no record, and the text stays as it is.
    if (m_UserVO)
        m_ScoreText->setText(QString::number(m_UserVO->Score) + "P");
}

void MissionTournament::onCreate()
{
    m_Model = SocialEngine::backend().MissionModel.get();
    // The rows already exist in the scene and their number limits how many players can show.
    // Inactive ones are searched too, and all stay hidden until a ranking fills them.
    for (auto* row : Scene::findAllInChildren<MissionTournamentUser>(m_List, Scene::Search::WithInactive))
        m_Users.push_back(row);
    for (const auto& row : m_Users)
        row->item()->setVisible(false);
    m_EndView->setVisible(false);
    const QString name = SocialEngine::backend().user().UserPersonalName();
    m_WinName->setPlainText(name);
    m_FailName->setPlainText(name);
    if (!m_Model)
        return;
    m_Model->OnUpdateTournament.add(this, &MissionTournament::OnUpdateTournament);
    m_Model->OnShowTournamentResult.add(this, &MissionTournament::ShowResultView);
    m_Model->OnCollectTournamentReward.add(this, &MissionTournament::OnCollectReward);
    // A collected mission changes the number of missions left, so that text alone is rewritten,
    // not the ranking.
    m_Model->OnCollectMission.add(this, &MissionTournament::writeLeftMissions);
    // A refused or lost collect leaves the win page, with its button working again.
    m_Model->OnRequestFailed.add(this, [this](const QString& type) {
        // Failures of every request type arrive here, so the type is checked before the button is
        // released.
        if (type == "collect_tournament_reward")
            m_Collecting = false;
    });
}

void MissionTournament::onDestroy()
{
    // If the backend now holds another model, the stored pointer is only compared and never
    // followed.
    if (!m_Model || SocialEngine::backend().MissionModel.get() != m_Model)
        return;
    for (auto* callbacks : {&m_Model->OnUpdateTournament, &m_Model->OnShowTournamentResult,
                            &m_Model->OnCollectTournamentReward, &m_Model->OnCollectMission})
        callbacks->remove(this);
    m_Model->OnRequestFailed.remove(this);
}

void MissionTournament::onEnable()
{
    // The setup runs on the first enable only; showing the view again neither restarts it nor asks
    // for the ranking anew.
    if (m_WasEnabled || !m_Model)
        return;
    m_WasEnabled = true;
    if (m_Model->ShowTournamentResult()) {
        m_IsEnd = true;
        ShowResultView();
    } else {
        // What the model already holds is drawn at once, before the update is requested.
        OnUpdateTournament();
        m_Model->UpdateMissionTournament();
    }
    if (m_Model->State != TournamentState::Running) {
        m_LeftMissionsText->setVisible(false);
        m_NextUpdateText->setVisible(false);
    }
    // Both pages get the picture now, since the outcome may not be known yet.
    SocialEngine::backend().GetUserPicture("me", guarded(this, [this](const Sprite& picture) {
                                               m_WinPicture->setPicture(picture);
                                               m_FailPicture->setPicture(picture);
                                           }));
}

double MissionTournament::secondsToRefresh() const
{
    // In a zone's last second the next zone is 0 s away; only a missing interval falls back.
    return m_Model->RefreshInterval() == 0 ? k_FallbackRefreshSeconds : m_Model->NextTournamentRefreshSecond();
}

void MissionTournament::scheduleRefresh()
{
    // One timer stands at a time. With 45 s to the next zone and a spread of 12, the next request
    // goes out after 57 s.
    m_Refresh.cancel();
    m_Refresh = callLater(secondsToRefresh() + spread(), [this] {
        // Without an interval every time falls in the same zone, so the view asks itself.
        if (m_Model->RefreshInterval() == 0)
            m_Model->RefreshTournamentRanking();
        else
            m_Model->UpdateMissionTournament();
        // An unchanged zone sends nothing, so the next step is set here; a reply sets it again.
        scheduleRefresh();
    });
}

void MissionTournament::writeLeftMissions()
{
    m_LeftMissionsText->setText(
        Utils::Format(Localization::Localize("left_missions"), m_Model->TournamentRemainMissions()));
}

void MissionTournament::OnUpdateTournament()
{
    // Only a running race draws the ranking. Checking hands over to the waiting page, and None
    // leaves the view untouched.
    switch (m_Model->State) {
    case TournamentState::Checking:
        m_IsEnd = true;
        showChecking();
        return;
    case TournamentState::None: return;
    case TournamentState::Running: break;
    }
    const auto& ranking = m_Model->TournamentRankList;
    QQuickItem* own = nullptr;
    for (int i = 0; i < static_cast<int>(m_Users.size()); ++i) {
        MissionTournamentUser* row = m_Users[i].get();
        // With 50 rows and 30 ranked players, rows 30 to 49 are hidden; players beyond the last
        // row are not shown.
        if (i >= static_cast<int>(ranking.size())) {
            row->item()->setVisible(false);
            continue;
        }
        row->item()->setVisible(true);
        row->SetInfo(ranking[i], *m_DownloadImageQueue);
        if (ranking[i].IsMe)
            own = row->item();
    }
    // The list shows only a few rows at once: the player's own is kept in sight.
    if (own)
        m_Scroll->centreOn(own);
    writeLeftMissions();
    scheduleRefresh();
}

void MissionTournament::showChecking()
{
    m_Refresh.cancel();
    m_EndView->setVisible(true);
    Tween::rotate(m_LoadingImage, -360, 1).ease(Ease::Linear).loops(Tween::k_Forever);
    // The wait is in seconds: a result due in 10 s with a spread of 5 is asked for after 15 s. If
    // it was due 100 s ago, the sum is -95 and is raised to 0, so the request goes out without
    // delay.
    const double due = static_cast<double>(Time::utcNow().msecsTo(m_Model->GetTournamentOverTime())) / 1000 + spread();
    // Both onFrame and OnUpdateTournament can lead here, so an earlier timer is replaced rather
    // than doubled.
    m_GetResult.cancel();
    m_GetResult = callLater(std::max(0.0, due), [this] { m_Model->GetMissionTournamentResult(); });
}

void MissionTournament::onFrame()
{
    if (m_IsEnd || !m_Model || m_Model->State != TournamentState::Running)
        return;
    // Until the first ranking reply has given the end, the rows stay hidden and the view waits.
    if (!m_Model->TournamentEndTime.isValid())
        return;
    const QDateTime now = Time::utcNow();
    if (m_Model->TournamentEndTime <= now) {
        // Set first, so that the following frames return early and do not start the checking page
        // again.
        m_IsEnd = true;
        showChecking();
        return;
    }
    m_TmpTimer += Time::delta();
    // The texts change once a second, but an empty countdown is written on the first frame without
    // waiting.
    if (m_TmpTimer < 1 && !m_CountdownText->text().isEmpty())
        return;
    // Keeping the remainder, such as 0.3 of 1.3, stops the steps from drifting.
    m_TmpTimer = std::fmod(m_TmpTimer, 1.0);
    const qint64 left = now.secsTo(m_Model->TournamentEndTime);
    // 3725 s reads 01:02:05. Hours do not wrap into days, so 90000 s reads 25:00:00.
    m_CountdownText->setText(QString("%1:%2:%3")
                                 .arg(left / 3600, 2, 10, QChar('0'))
                                 .arg(left / 60 % 60, 2, 10, QChar('0'))
                                 .arg(left % 60, 2, 10, QChar('0')));
    // The added 1 keeps a wait of under a minute from reading 0.
    m_NextUpdateText->setText(
        Utils::Format(Localization::Localize("next_update_time"), m_Model->NextTournamentRefreshSecond() / 60 + 1));
}

void MissionTournament::ShowResultView()
{
    m_Refresh.cancel();
    m_EndView->setVisible(false);
    const Dict result = m_Model->TournamentReward.value_or(Dict{});
    // The reward alone decides the page; the rank is only displayed.
    const bool isWin = result.get("reward").toDouble() > 0;
    m_WinView->setVisible(isWin);
    m_FailView->setVisible(!isWin);
    const QString rank = "#" + result.get("rank").text();
    if (isWin) {
        m_WinRank->setText(rank);
        m_WinReward->setText(Utils::FormatBalance(result.get("reward").toDouble()));
    } else {
        m_FailRank->setText(rank);
    }
}

void MissionTournament::collect()
{
    // Repeated clicks send nothing until a reply or a failure clears the flag.
    if (m_Collecting || !m_Model->TournamentReward)
        return;
    m_Collecting = true;
    m_Model->CollectMissionTournamentReward((*m_Model->TournamentReward).get("id").toLong());
}

void MissionTournament::closeFailure()
{
    Storage::SetVar(MissionModel::IN_MISSION_TOURNAMENT, false);
    m_Model->CloseFailedResult();
    // The popup is looked up among the parents, and closing is skipped when there is none.
    if (auto* popup = Scene::findInParents<MissionPopup>(item()))
        popup->ClosePopup();
}

void MissionTournament::OnCollectReward()
{
    m_Collecting = false;
    Events::instance().Raise(ServerUserUpdateEvent{});
    EffectManager::getInstance()->Add("effect_popup_coins", eEffectLayer::PopupEffect);
    if (auto* popup = Scene::findInParents<MissionPopup>(item()))
        popup->ClosePopup();
}

#include "moc_MissionTournament.cpp"
