/*
 * Runs the ladder's panel with its league, ticket, stage bar and bonus tips. refreshData reads the
 * state of RankManager into members, and the show methods draw from those, so the members must be
 * renewed before anything is redrawn. The bar is drawn by a task that ends in an animation, and
 * the tips follow when that completes. The buttons change the bet, enter a room or open the rank
 * popup, and arriving trophies rebuild the whole panel.
 */
#include "progression/ladder/LadderController.h"

#include "account/login/Offline.h"
#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "core/Consts.h"
#include "core/diagnostics/QA.h"
#include "core/events/CoreEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/ladder/LadderAssetConfig.h"
#include "progression/ladder/PopupRank.h"
#include "progression/ladder/RankManager.h"
#include "rooms/video/PopupVideoCheck.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(LadderController)

namespace {

QString coinsText(const QString& amount)
{
    return TextMeshIconConst::CoinsIcon_02 + Utils::FormatBalance(Value(amount).toDouble());
}

} // namespace

void LadderController::onStart()
{
    Events::instance().AddListener(this, &LadderController::onTrophiesArrived);
    Events::instance().AddListener<OnServerRankBonusCollect>(this, [this] {
        refreshWaitingBonuses();
        showBonusTips();
        // The reward is paid right after this event, and one of chips does not announce itself.
        callLater(0, [] { Events::instance().Raise(CommonUpdateChips()); });
    });
    m_LadderBtn->onClick.add(this, openLadder);
    m_LeftBtn->onClick.add(this, [this] { stepTicket(-1, "OnClickLeftBtn"); });
    m_RightBtn->onClick.add(this, [this] { stepTicket(1, "OnClickRightBtn"); });
    m_PlayBtn->onClick.add(this, &LadderController::OnClickPlayBtn);
    InitUI();
}

void LadderController::SignIn()
{
    Offline::SignIn();
}

bool LadderController::hasLadder() const
{
    // A user on the backend is enough even while no league is known, so true does not promise a
    // league; the methods that need one test m_CurrentLadderConfig themselves.
    return m_CurrentLadderConfig || (SocialEngine::hasBackend() && SocialEngine::backend().GetUserVO());
}

void LadderController::InitUI()
{
    // Has to run first: the steps below draw from the members it sets, and it brings the bet index
    // back into range for showTicket.
    refreshData();
    emit ladderChanged();
    showTicket();
    showLeague();
    restartStageBar();
}

void LadderController::refreshData()
{
    const RankManager& ladder = *RankManager::Instance();
    m_TrophyCount = ladder.GetRankTrophyCount();
    m_CurrentLadderConfig = ladder.GetCurrentLadderConfig();
    m_CurrentLadderBonusConfig = ladder.GetCurrentLadderBonusConfig();
    m_NextLadderBonusConfig = ladder.GetNextLadderBonusConfig();
    m_LadderBonusConfigs = ladder.GetCurrentLadderBonusConfigs();
    refreshWaitingBonuses();
    // Another league may offer fewer tickets: index 4 in a list of three falls back to the first
    // ticket.
    if (m_CurrentLadderConfig && !m_CurrentLadderConfig->m_TicketCoinsList.hasIndex(m_CurrentBetIndex))
        m_CurrentBetIndex = 0;
}

void LadderController::refreshWaitingBonuses()
{
    m_NotCollectBonusConfigs = RankManager::Instance()->GetNotCollectBonusConfigs().value_or(LadderBonusConfigs());
    m_FirstNotCollectBonusConfig = RankManager::Instance()->GetFirstNotCollectBonusConfigs();
}

void LadderController::showLeague()
{
    if (!m_CurrentLadderConfig)
        return;
    m_Art->show(m_LadderIcon, m_CurrentLadderConfig->m_Icon, LadderAssetConfig::k_LadderIcon);
    m_LadderName->setText(Localization::Localize(m_CurrentLadderConfig->m_Name));
}

void LadderController::showTicket()
{
    if (!m_CurrentLadderConfig)
        return QA::Log("");
    const LadderConfig& league = *m_CurrentLadderConfig;
    // With a single ticket there is nothing to step to, so both arrows are hidden.
    for (Button* arrow : {m_LeftBtn, m_RightBtn})
        Scene::setActive(arrow, league.m_TicketCoinsList.count() > 1);
    // One index reads both lists, so each entry of m_WinCoinslist must belong to the ticket at the
    // same place in m_TicketCoinsList.
    m_RewardText->setText(Localization::Localize("lobby_rank_win_up_to_msg")
                              .replace("[price]", coinsText(league.m_WinCoinslist[m_CurrentBetIndex])));
    m_PriceText->setText(coinsText(league.m_TicketCoinsList[m_CurrentBetIndex]));
}

void LadderController::stepTicket(int step, const QString& action)
{
    if (!m_CurrentLadderConfig)
        return QA::LogError("#Rank# " + action + " m_CurrentLadderConfig == null");
    const int count = m_CurrentLadderConfig->m_TicketCoinsList.count();
    // Adding count keeps a step to the left from going negative: with three tickets, 0 and -1 give
    // (0 - 1 + 3) % 3 = 2, the last one, and a step right from 2 gives 0.
    m_CurrentBetIndex = (m_CurrentBetIndex + step + count) % count;
    showTicket();
}

void LadderController::OnClickPlayBtn()
{
    if (!m_CurrentLadderConfig)
        return;
    const LadderConfig& league = *m_CurrentLadderConfig;
    const Value ticket = league.m_TicketCoinsList[m_CurrentBetIndex];
    // Set before the balance is checked, so RankManager holds the chosen bet even when the player
    // cannot pay. A balance equal to the price is enough.
    RankManager::Instance()->m_CurrentBet = ticket.toInt();
    if (Storage::GetInstance().Coins() < ticket.toDouble())
        return Events::instance().Raise(UILowBalanceEvent(ECurrencyType::Coins));

    // Holds the view's name and the id by value, as the camera check may run it after the league
    // here has been replaced.
    const Action enterRoom = [view = league.m_ReferenceId + QString::number(league.m_GameId), id = league.m_GameId] {
        SocialEngine::instance->LoadGameView(view, id);
    };
    PopupVideoCheck* cameraCheck = nullptr;
    if (SettingsVO().CameraCall())
        cameraCheck = PopupManager::GetInstance()->AddPopup<PopupVideoCheck>("popup_video_check");
    // The room is entered at once when the camera setting is off or no popup was made; otherwise
    // the popup gets the step to run.
    if (cameraCheck)
        cameraCheck->OnPlay(enterRoom);
    else
        enterRoom();
}

void LadderController::restartStageBar()
{
    if (!m_CurrentLadderConfig)
        return;
    // An earlier run may still wait for its frame or be animating. The animation outlives the task
    // that began it, so it is ended separately; otherwise two of them could set the width at once.
    // A further task started on this object would be stopped here as well.
    stopAllTasks();
    m_barRun.kill();
    startTask(runStageBar());
}

Task LadderController::runStageBar()
{
    const List<QQuickItem*> separators = Scene::children(m_LineGroup);
    // Separators stand between stages, so there is one fewer than there are bonuses: with four
    // bonuses, indices 0 to 2 are shown and the others hidden.
    for (int i = 0; i < separators.count(); ++i)
        Scene::setActive(separators[i], i + 1 < m_LadderBonusConfigs.count());
    QString stage = Utils::FormatNumber(m_TrophyCount);
    if (m_NextLadderBonusConfig)
        stage += " / " + Utils::FormatNumber(m_NextLadderBonusConfig->m_Trophy);
    m_StageText->setText(stage);
    co_await Wait::nextFrame();

    // Starts from the present width, so a bar that was interrupted moves on from where it stands
    // instead of from zero.
    m_barRun = Tween::value(this, m_SliderHead->width(), filledWidth(), static_cast<float>(m_SliderAniTime),
                            [this](double width) { m_SliderHead->setWidth(width); });
    m_barRun.ease(Ease::Linear).onComplete(this, [this] { showBonusTips(); });
}

int LadderController::filledWidth() const
{
    // Without a current bonus the bar is empty, and without a next one it is full.
    if (!m_CurrentLadderBonusConfig)
        return 0;
    if (!m_NextLadderBonusConfig)
        return m_SliderHeadW;
    const LadderBonusConfig& current = *m_CurrentLadderBonusConfig;
    const int perStage = m_LadderBonusConfigs.empty() ? 0 : m_SliderHeadW / m_LadderBonusConfigs.count();
    const qint64 gained = m_TrophyCount - current.m_Trophy;
    const qint64 needed = m_NextLadderBonusConfig->m_Trophy - current.m_Trophy;
    // Each stage is equally wide, however many trophies it takes. On a bar of 400 with four
    // bonuses a stage is 100; with stage index 1, thresholds 100 and 300 and 150 trophies, the
    // width is 1 * 100 + 50 * 100 / 200 = 125. Multiplying before dividing matters, because 50 /
    // 200 in whole numbers is 0.
    return current.m_LadderStageIndex * perStage + (needed == 0 ? 0 : static_cast<int>(gained * perStage / needed));
}

void LadderController::showBonusTips()
{
    const int waiting = m_NotCollectBonusConfigs.count();
    // The two tips exclude each other: the next bonus is announced only when none waits to be
    // collected.
    const bool isNextShown = waiting == 0 && m_NextLadderBonusConfig && !m_NextLadderBonusConfig->m_IsCollected;
    Scene::setActive(m_NotCollectBtn, waiting > 0);
    Scene::setActive(m_NextBonusTip, isNextShown);
    // Made as it is shown, above.
    if (m_NotCollectCount)
        m_NotCollectCount->setText(waiting < 10 ? QString::number(waiting) : "9+");
    if (m_FirstNotCollectBonusConfig && m_NotCollectIcon)
        m_Art->show(m_NotCollectIcon, m_FirstNotCollectBonusConfig->m_CoinsArt, LadderAssetConfig::k_Bonus);
    if (isNextShown)
        showNextBonusTip();
}

void LadderController::showNextBonusTip()
{
    // Separators may have just been shown or hidden, and their positions are read below, so they
    // are laid out first.
    Scene::layOut(m_LineGroup);
    const List<QQuickItem*> separators = Scene::children(m_LineGroup);
    // Stage index 1 lies one stage along the bar, at separator 0, in step with how filledWidth
    // counts.
    const int before = m_NextLadderBonusConfig->m_LadderStageIndex - 1;
    // A bonus that opens the next league has no separator: it lies at the end of the bar.
    const Vec2 barEnd(m_SliderHeadW - static_cast<float>(m_SliderHead->width()) / 2, 0);
    // The end is measured from the middle of the head, so half its present width comes off: a bar
    // of 400 that is filled to 300 ends 400 - 150 = 250 from that middle.
    const Vec2 place = separators.hasIndex(before) ? Transform(separators[before]).position()
                                                   : Transform(m_SliderHead).toScene(barEnd);
    const Transform tip(m_NextBonusTip);
    tip.setPosition(place);
    // The offset is added in local units, and after setPosition, which would otherwise overwrite
    // it.
    tip.setLocalPosition(tip.localPosition() + m_TipOffset);
    m_Art->show(m_NextBonusIcon, m_NextLadderBonusConfig->m_CoinsArt, LadderAssetConfig::k_Bonus);
}

PopupRank* LadderController::openLadder()
{
    return PopupManager::GetInstance()->AddPopup<PopupRank>("popup_rank");
}

void LadderController::OnClickNotCollectBtn()
{
    QA::Log("#RankLobby# OnClickNotCollectBtn");
    if (!m_FirstNotCollectBonusConfig)
        return;
    const int threshold = m_FirstNotCollectBonusConfig->m_Trophy;
    QA::LogFormat("#RankLobby# OnClickNotCollectBtn OpenRankPopupMoveTo {0}", {threshold});
    if (PopupRank* popup = openLadder())
        popup->m_MoveToTrophy = threshold;
}

void LadderController::onTrophiesArrived(const UIOnTrophyEffectStart& event)
{
    // Compared before InitUI, which replaces m_CurrentLadderConfig with this same league;
    // afterwards the levels would be equal and a promotion would go unnoticed.
    const auto league = RankManager::Instance()->GetCurrentLadderConfig();
    const bool isPromoted = league && m_CurrentLadderConfig && league->m_Level > m_CurrentLadderConfig->m_Level;
    InitUI();
    // m_TrophyCount is already renewed by InitUI, so taking the gain off gives the count before
    // it: 120 trophies after a gain of 20 start the popup at 100.
    if (PopupRank* popup = isPromoted ? openLadder() : nullptr)
        popup->m_StartTrophy = m_TrophyCount - event.m_AddTrophy;
}

#include "moc_LadderController.cpp"
