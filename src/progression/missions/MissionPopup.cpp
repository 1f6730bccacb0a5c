/*
 * Runs the mission popup: the day's missions of one series, the weekly score with its two chests,
 * and the requests that collect or replace them. The opening task binds the model's callbacks,
 * fills the pages, loads the chests and sets m_Ready, which guards the code that needs the chests.
 * Taps send a request through the backend, the model applies the reply and its callbacks then
 * animate the change. waitCallBack lets one such request out at a time. After an animation,
 * UpdateState brings the view back in line with the model.
 */
#include "progression/missions/MissionPopup.h"

#include "backend/SocialImpl.h"
#include "core/assets/AssetManager.h"
#include "core/audio/SoundManager.h"
#include "core/diagnostics/QA.h"
#include "core/events/PlayerEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "economy/rewards/RewardItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/missions/MissionBar.h"
#include "progression/missions/MissionModel.h"
#include "progression/missions/MissionPage.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/InTurns.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(MissionGift)
REGISTER_QML_TYPE(MissionPopup)
REGISTER_QML_TYPE(MissionZiderRacing)

namespace {

// The values are indexes into m_Sounds, so their order must match that list.
enum Sound { Collected, AllDone, ChestOpened, Refreshed };

} // namespace

void MissionGift::showLoyaltyTip()
{
    // The popup listens for this event, so the chest needs no pointer to it.
    Events::instance().Raise(UIShowLoyaltyTips{});
}

// Queues the popup and hands it the series to show; an empty kind leaves the popup's own choice.
// The current mode still has the last word when the popup opens, so the kind counts where the mode
// has no series.
void MissionPopup::open(const QString& popupName, EMissionType kind, bool inFront)
{
    PopupManager::GetInstance()->AddPopupAssetBundle(
        popupName,
        [kind](BasicPopup* popup) {
            if (auto* missions = qobject_cast<MissionPopup*>(popup); missions && kind != EMissionType{})
                missions->eMissionType = kind;
        },
        true, inFront ? popupName : QString(), inFront);
}

void MissionPopup::onStart()
{
    // A plain pointer that does not keep the model alive; onDestroy therefore compares it with the
    // backend's model before using it.
    model = SocialEngine::backend().MissionModel.get();
    Events::instance().AddListener<UIShowLoyaltyTips>(this, [this] { ShowLoyaltyTip(); });
    startTask(opening());
}

void MissionPopup::ShowLoyaltyTip()
{
    // The tip hangs on the easy chest's button, so there is none until that chest is made, and
    // none for a player who already has the easy target.
    if (model->WeekMissionEasy() || !m_EasyGift)
        return;
    // One tip at a time: a second tap starts it again.
    if (QQuickItem* shown = std::exchange(m_ShownLoyaltyTip, nullptr))
        Scene::destroy(shown);
    QQuickItem* tip = m_LoyaltyTip.instantiate(m_EasyGift->m_CollectButton);
    tip->setScale(1);
    m_ShownLoyaltyTip = tip;
    // It goes once it has faded.
    QObject::connect(tip, &QQuickItem::opacityChanged, tip, [this, tip] {
        if (tip->opacity() > 0)
            return;
        // A second tap may have put a newer tip in its place, and that one must stay remembered.
        if (m_ShownLoyaltyTip.get() == tip)
            m_ShownLoyaltyTip = nullptr;
        Scene::destroy(tip);
    });
}

void MissionPopup::onDestroy()
{
    // If the popup goes before its opening has finished, the wait effect is still up and is
    // removed here. Once the opening has removed it, the flag is down and a wait effect shown by
    // something else is left alone.
    if (std::exchange(m_HoldsSpinner, false))
        EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait);
    // The backend may hold another model by now, and the old pointer may then be dangling. It is
    // compared but not followed unless both are the same.
    if (model && SocialEngine::backend().MissionModel.get() == model) {
        for (auto* callbacks : {&model->OnCollectMission, &model->OnCollectWeekMission, &model->OnRefreshMission})
            callbacks->remove(this);
        model->OnRequestFailed.remove(this);
    }
}

void MissionPopup::showStyle(const List<Ref<QQuickItem>>& slot, const List<Ref<QQuickItem>>& bingo) const
{
    for (const auto& item : slot)
        item->setVisible(eMissionType != EMissionType::BingoGame);
    for (const auto& item : bingo)
        item->setVisible(eMissionType == EMissionType::BingoGame);
}

// The pages and the chests are made in turns while the popup opens, so that its first frames are not held up.
Task MissionPopup::opening()
{
    model->OnCollectMission.add(this, &MissionPopup::OnCollectMission);
    model->OnCollectWeekMission.add(this, &MissionPopup::OnCollectWeekMission);
    model->OnRefreshMission.add(this, &MissionPopup::OnRefreshMission);
    // A refused or lost request of the popup's own frees its buttons again; another's leaves them waiting.
    model->OnRequestFailed.add(this, [this](const QString& type) {
        if (waitCallBack && type == m_AwaitedRequest)
            waitCallBack = false;
    });
    // Overrides the series given to open() when the current mode has its own.
    if (const EMissionType ofMode = missionTypeOfMode(); ofMode != EMissionType{})
        eMissionType = ofMode;
    showStyle(m_SlotStyle, m_BingoStyle);

    // 3725 seconds give "01:02" before the word for the reset: 3725 / 3600 is 1, and 62 whole
    // minutes modulo 60 are 2. A reset already passed counts as 0.
    const auto left = static_cast<qint64>(std::max(0.0, model->RemainTime()));
    m_TimerText->setText(QString("%1:%2 %3")
                             .arg(left / 3600, 2, 10, QChar('0'))
                             .arg(left / 60 % 60, 2, 10, QChar('0'))
                             .arg(Localization::Localize("reset")));
    const double weekLeft = static_cast<double>(model->ScoreResetTime) - Time::utcNow().toSecsSinceEpoch();
    // A started day counts as a whole one: 90000 seconds left are 1.04 days and show as 2. In the
    // last day, and after the reset, it is 1, which takes the singular text.
    leftDay = static_cast<int>(std::max(0.0, weekLeft) / 86400) + 1;
    m_DayText->setText(Utils::Format(Localization::Localize(leftDay == 1 ? "day_left_one" : "day_left"), leftDay));

    missionPages = {};
    // Inactive pages are included, since a page may be hidden at this moment and is still needed.
    for (MissionPage* page : Scene::findAllInChildren<MissionPage>(m_MissionsContainer, Scene::Search::WithInactive))
        missionPages.push_back(page);
    co_await InTurns::next();
    InitMissions();
    // The model drops the current mission once the last one is collected, so none here means that
    // the day's series is done.
    finishAllMission = !model->GetCurrentMission(eMissionType);
    InitUI();

    // processBar and targetScore must be set before the first UpdateState, which uses them even
    // when the chests could not be loaded.
    if (model->WeekMissionEasy()) {
        processBar = m_EasyBar;
        targetScore = model->EasyTargetScore;
        m_NormalBar->setFillAmount(0);
        m_NormalBarGroup->setOpacity(0.5);
    } else {
        processBar = m_NormalBar;
        targetScore = model->TargetScore;
        m_EasyBarGroup->setVisible(false);
    }

    co_await loadChest("mission_weekgift", "WeekGift", &m_NormalChest);
    co_await loadChest("mission_easygift", "EasyGift", &m_EasyChest);
    // Both chests or neither: the code behind m_Ready uses both without testing them.
    if (m_NormalChest && m_EasyChest) {
        m_NormalGift = m_NormalChest.instantiate<MissionGift>(m_NormalChestParent);
        m_EasyGift = m_EasyChest.instantiate<MissionGift>(m_EasyChestParent);
        m_NormalGift->m_CollectButton->onClick.add(this, &MissionPopup::CollectWeekGiftOnClick);
        m_EasyGift->m_CollectButton->onClick.add(this, &MissionPopup::CollectEasyWeekGiftOnClick);
        const bool easy = model->WeekMissionEasy();
        // Both chests are shown, but just the one of the player's target can be tapped; activeBtn
        // is its button.
        MissionGift* played = easy ? m_EasyGift.get() : m_NormalGift.get();
        MissionGift* other = easy ? m_NormalGift.get() : m_EasyGift.get();
        activeBtn = played->m_CollectButton;
        other->m_CollectButton->setInteractable(false);
        other->m_Mask->setVisible(false);
        // The hint explains how to get the easy target, so it goes once the player has it.
        // ShowLoyaltyTip would do nothing then.
        if (m_EasyGift->m_TipButton)
            m_EasyGift->m_TipButton->setVisible(!easy);
        m_NormalGift->m_TargetText->setText(QString::number(model->TargetScore));
        m_EasyGift->m_TargetText->setText(QString::number(model->EasyTargetScore));
        // Set once both chests and activeBtn exist, and before UpdateState, which would otherwise
        // take its short path without them.
        m_Ready = true;
        UpdateState();
        InitWeekReward();
        m_ShowWeeklyReward = callLater(0.5, [this] { ShowWeeklyReward(); });
    } else {
        // Without its chests the popup still shows the day's missions and the weekly score.
        UpdateState();
    }
    // The missions change at the daily reset. Only this popup goes then, also when another stands in front of it.
    callLater(std::max(0.0, model->RemainTime()), [this] { PopupManager::GetInstance()->RemovePopup(this); });
    // Cleared along with the removal, so that onDestroy does not remove the effect a second time.
    m_HoldsSpinner = false;
    EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait);
}

// Loads one chest template and waits frame by frame until the load has succeeded or failed. A
// failure leaves the template empty, and the caller checks for that. A template that is already
// filled is not loaded again.
Task MissionPopup::loadChest(QString bundle, QString asset, Template* chest)
{
    if (*chest)
        co_return;
    bool done = false;
    startTask(AssetManager::instance->GetAssetBundleByName(
        bundle, asset,
        [chest, bundle, &done](const Template& loaded) {
            *chest = loaded;
            QA::Log(bundle + " load finished");
            done = true;
        },
        [&done] { done = true; }));
    while (!done)
        co_await Wait::nextFrame();
}

// Shows the group of missions that holds the current one. If MISSION_COUNT were 3, a current
// mission at index 4 would give 4 / 3 * 3 = 3, and the pages would show the missions from index 3
// on. Without a current mission, or with one not in the list, the first group is shown. Pages past
// the end of the list are not touched.
void MissionPopup::InitMissions()
{
    const MissionData& series = model->GetMissionData(eMissionType);
    const auto current = series.CurrentMission;
    int first = 0;
    if (current) {
        const int index = static_cast<int>(series.Missons.indexOf(current));
        first = std::max(0, index) / MISSION_COUNT * MISSION_COUNT;
    }
    for (int i = 0; i < static_cast<int>(missionPages.size()); ++i) {
        if (first + i >= static_cast<int>(series.Missons.size()))
            break;
        MissionPage* page = missionPages[i].get();
        page->eMissionType = eMissionType;
        page->InitMissionStyle(eMissionType);
        page->Init(series.Missons[first + i], this);
    }
}

// Chooses between the day's missions and the page for a finished day. It also hides the weekly
// reward page, which is how that page closes when UpdateState runs after a collected chest.
void MissionPopup::InitUI()
{
    m_DayPage->setVisible(finishAllMission);
    m_MissionsContainer->setVisible(!finishAllMission);
    if (isTournament)
        m_TimerObject->setVisible(!finishAllMission);
    m_WeekPage->item()->setVisible(false);
    if (m_TournamentMessage)
        m_TournamentMessage->setVisible(isTournament);
    if (m_PlainBackground)
        m_PlainBackground->setVisible(!isTournament);
}

// Brings bar, chest and arrow in line with the model. Without the chests it fills the bar and
// stops. Otherwise the chest is collected, still short of its target, or ready to be collected,
// and the last case starts the arrow and the repeated chest animation.
void MissionPopup::UpdateState()
{
    InitUI();
    m_ScoreText->setText(QString::number(model->CurrentScore));
    if (!m_Ready) {
        processBar->setFillAmount(targetScore > 0 ? std::min(1.f, float(model->CurrentScore) / targetScore) : 0);
        return;
    }
    if (model->IsCollect) {
        processBar->setFillAmount(0);
        activeBtn->setVisible(false);
        m_CollectedText->setVisible(true);
        m_CollectedImage->setVisible(true);
        Transform(m_CollectedImage).setPosition(Transform(activeBtn.get()).position());
        return;
    }
    // A score of 50 with a target of 200 fills a quarter. A score above the target stays at a full
    // bar, and a target of 0 leaves it empty.
    processBar->setFillAmount(targetScore > 0 ? std::min(1.f, float(model->CurrentScore) / targetScore) : 0);
    if (model->CurrentScore < targetScore)
        return;
    MissionGift* played = model->WeekMissionEasy() ? m_EasyGift.get() : m_NormalGift.get();
    played->m_CollectBg->setVisible(true);
    played->m_CollectText->setVisible(true);
    m_Arrow->setVisible(true);
    const Transform arrow(m_Arrow);
    // The arrow is placed from the button each time before its swing is measured, so repeated
    // calls do not shift it further and further.
    arrow.setPosition(Transform(activeBtn.get()).position() + Vec2{-150, -15});
    m_ArrowTween.kill();
    m_ArrowTween =
        Tween::moveLocal(m_Arrow, arrow.localPosition() + Vec2{12, 0}, 0.4f).loops(Tween::k_Forever, Tween::Loop::Yoyo);
    m_ShowWeeklyReward.cancel();
    m_ShowWeeklyReward = callRepeating(0, 2, [this] { ShowWeeklyReward(); });
}

// Needs both chests, since it writes to them without a test. It also picks rewardEffectName, which
// OnCollectWeekMission plays later. A reward that is neither chips nor coins leaves the chest
// texts blank and the sprites as they are.
void MissionPopup::InitWeekReward()
{
    const auto reward = model->WeelyReward();
    if (!reward)
        return;
    QString text;
    const List<Sprite>* sprites = nullptr;
    if (reward->Type == RewardItem::RewardType::chips) {
        text = reward->GetTextMeshIcon() + Utils::FormatBalance(model->GetWeeklyRewardValue_Chips());
        rewardEffectName = "effect_popup_chips";
        sprites = &m_ChipsSprites;
    } else if (reward->Type == RewardItem::RewardType::coins) {
        text = reward->GetTextMeshIcon() + Utils::FormatBalance(model->GetWeeklyRewardValue_Coins());
        rewardEffectName = "effect_popup_coins";
        sprites = &m_CoinsSprites;
    } else {
        m_NormalGift->m_RewardText->setText({});
        m_EasyGift->m_RewardText->setText({});
        return;
    }
    for (MissionGift* gift : {m_NormalGift.get(), m_EasyGift.get()}) {
        // The first sprite is for the collect button and the second for the chest's body; a list
        // that is too short leaves the image unchanged.
        if (sprites->hasIndex(0))
            gift->m_CollectButtonImage->setSprite((*sprites)[0]);
        gift->m_RewardText->setText(text);
    }
    if (sprites->hasIndex(1))
        m_WeekChestBody->setSprite((*sprites)[1]);
}

void MissionPopup::ShowWeeklyReward()
{
    if (!m_Ready)
        return;
    MissionGift* played = model->WeekMissionEasy() ? m_EasyGift.get() : m_NormalGift.get();
    played->m_CollectAnimation->play("WeeklyMissionReward");
}

void MissionPopup::playSound(int index)
{
    if (m_Sounds.hasIndex(index))
        SoundManager::Instance->PlaySound(m_Sounds[index]);
}

// Asks for another mission in place of this one. The ID is stored in the model first, because the
// reply is looked up by it.
void MissionPopup::ResetMission(qint64 missionID)
{
    if (waitCallBack)
        return;
    waitCallBack = true;
    // Must equal the type that OnRequestFailed reports for this request; otherwise a failure would
    // leave the buttons waiting. The same holds for the other two requests.
    m_AwaitedRequest = "refresh";
    model->ResetMissionID = missionID;
    SocialEngine::backend().CallRefreshMission(missionID);
}

void MissionPopup::CollectMissionOnClick(qint64 missionID)
{
    const auto current = model->GetCurrentMission(eMissionType);
    // Only the current mission can be collected, and only with its target reached. Progress is
    // compared directly here rather than through the mission's state.
    if (!current || current->ID != missionID || current->Current < current->Target || waitCallBack)
        return;
    waitCallBack = true;
    m_AwaitedRequest = "collect_task_bonus";
    SocialEngine::backend().CallCollectMission(missionID);
}

// Collects the weekly chest. A tap that cannot collect, because the score is too low, a request is
// out or the chest is already taken, just plays the chest's animation.
void MissionPopup::collectChest(bool easy)
{
    if (!m_Ready)
        return;
    MissionGift* gift = easy ? m_EasyGift.get() : m_NormalGift.get();
    if (model->CurrentScore < targetScore || waitCallBack || model->IsCollect) {
        gift->m_CollectAnimation->play("WeeklyMissionReward");
        return;
    }
    waitCallBack = true;
    m_AwaitedRequest = "collect_score_bonus";
    SocialEngine::backend().CallCollectWeekMission();
}

void MissionPopup::CollectWeekGiftOnClick()
{
    collectChest(false);
}

void MissionPopup::CollectEasyWeekGiftOnClick()
{
    collectChest(true);
}

void MissionPopup::OnRefreshMission()
{
    waitCallBack = false;
    const auto current = model->GetCurrentMission(eMissionType);
    for (const auto& page : missionPages) {
        // The replacement is a new object with the old ID, and the page still holds the former
        // one, so they are matched by ID and not by pointer.
        if (page && page->mission() && current && page->mission()->ID == current->ID)
            page->Init(current, this);
    }
    playSound(Refreshed);
}

void MissionPopup::OnCollectMission()
{
    waitCallBack = false;
    for (const auto& page : missionPages) {
        // Both the collected page and the one just opened find their own change of state and
        // animate it; the others stay still.
        if (page && page->mission())
            page->OnRefresh();
    }
    playSound(Collected);
    if (model->GetCurrentMission(eMissionType)) {
        // The wait leaves the pages time for the collect animation before a new group may replace
        // them.
        callLater(1.5, [this] {
            ShowNewMissions();
            UpdateState();
        });
    } else {
        // Set at once, but InitUI acts on it when UpdateState runs after the delay, so the last
        // collect is still seen.
        finishAllMission = true;
        callLater(1.5, [this] {
            DayPageAnimaion();
            UpdateState();
        });
    }
}

// The pages change when the new current mission is the first of a group. With a MISSION_COUNT of
// 3, index 3 brings the next group, while index 4 stays within the pages already shown. A mission
// not in the list gives -1 and changes nothing.
void MissionPopup::ShowNewMissions()
{
    const MissionData& series = model->GetMissionData(eMissionType);
    const auto index = series.Missons.indexOf(series.CurrentMission);
    if (index >= 0 && index % MISSION_COUNT == 0)
        InitMissions();
}

void MissionPopup::DayPageAnimaion()
{
    m_DayPage->setVisible(true);
    // The start values must be set before the sequence, which fades and scales up from them;
    // otherwise a second run would show no movement.
    m_DayPage->setOpacity(0);
    m_DayStar->setScale(0);
    m_DayFirework->setScale(0);
    Tween::sequence(this)
        .append(Tween::fade(m_DayPage, 1, 1))
        .join(Tween::scale(m_DayStar, 1, 0.6f).ease(Ease::Linear))
        .append(Tween::scale(m_DayFirework, 1, 0.6f).ease(Ease::InCirc));
    playSound(AllDone);
}

// Replaces the missions with the weekly reward page for three seconds. model->Reward is what this
// collect paid, written by the model before it calls back.
void MissionPopup::OnCollectWeekMission()
{
    waitCallBack = false;
    if (!model->IsCollect)
        return;
    m_DayPage->setVisible(false);
    m_MissionsContainer->setVisible(false);
    m_Arrow->setVisible(false);
    if (m_Ready) {
        MissionGift* played = model->WeekMissionEasy() ? m_EasyGift.get() : m_NormalGift.get();
        played->m_CollectBg->setVisible(false);
        played->m_CollectText->setVisible(false);
    }
    if (isTournament) {
        if (m_TournamentMessage)
            m_TournamentMessage->setVisible(false);
        m_TimerObject->setVisible(false);
    }
    m_WeekRewardText->setText(Utils::FormatBalance(static_cast<double>(model->Reward)));
    m_WeekPage->item()->setVisible(true);
    m_WeekPage->play("week_page");
    for (const auto& star : m_WeekStars)
        Tween::rotate(star.get(), -360, 2).ease(Ease::Linear).loops(Tween::k_Forever);
    playSound(ChestOpened);
    // Stops the repeated chest animation that UpdateState started when the target was reached.
    m_ShowWeeklyReward.cancel();
    EffectManager::getInstance()->Add(rewardEffectName, eEffectLayer::PopupEffect);
    // The page gives way to the score and the collected chest.
    m_UpdateState = callLater(3, [this] { UpdateState(); });
}

void MissionPopup::ClosePopup()
{
    // The delayed return from the weekly reward page must not change the view once closing has
    // begun.
    m_UpdateState.cancel();
    BasicPopup::ClosePopup();
}

void MissionZiderRacing::onCreate()
{
    // Shown once right away, because the ranking may have arrived before this view existed; later
    // changes come through the callback.
    show();
    if (const auto& model = SocialEngine::backend().MissionModel)
        model->OnUpdateTournament.add(this, &MissionZiderRacing::show);
}

void MissionZiderRacing::onDestroy()
{
    if (const auto& model = SocialEngine::backend().MissionModel)
        model->OnUpdateTournament.remove(this);
}

// Text and shadow are two labels that must carry the same message. Without a model both are empty.
void MissionZiderRacing::show()
{
    const auto& model = SocialEngine::backend().MissionModel;
    const QString message = model ? model->GetZiderRacesMessage() : QString();
    m_Text->setPlainText(message);
    m_Shadow->setPlainText(message);
}

#include "moc_MissionPopup.cpp"
