/*
 * Shows how far the current mission has come and opens the mission popup. Callbacks of the mission
 * model lead to UpdateState, which gives the bar one of three looks: locked, without a mission, or
 * running to the new progress. Two further callbacks change only the icon. A click opens the popup
 * that fits the race or the mode, or shows for a moment why missions are locked.
 */
#include "progression/missions/MissionBar.h"

#include "backend/SocialImpl.h"
#include "core/diagnostics/QA.h"
#include "core/events/PlayerEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "lobby/header/UIManager.h"
#include "progression/missions/MissionModel.h"
#include "progression/missions/MissionPopup.h"

REGISTER_QML_TYPE(MissionBar)

EMissionType missionTypeOfMode()
{
    const auto ui = UIManager::GetInstance();
    if (!ui)
        return {};
    switch (ui->CurrentMode) {
    case eUIState::SlotsGame: return EMissionType::SlotGame;
    case eUIState::Game: return EMissionType::BingoGame;
    default: return {};
    }
}

void MissionBar::onEnable()
{
    // Enabling the bar again must not add the callbacks twice.
    if (m_Bound)
        return;
    m_Bound = true;
    model = SocialEngine::backend().MissionModel.get();
    if (!model)
        return;
    model->OnCollectMission.add(this, [this] {
        m_Finger->setVisible(false);
        m_Blink->play("mission_no_light");
        UpdateState(0);
    });
    model->OnRefreshMission.add(this, [this] { UpdateState(0); });
    model->OnUpdateMission.add(this, [this] { UpdateState(currentProgress()); });
    model->OnShowTournamentResult.add(this, &MissionBar::UpdateIcon);
    model->OnCloseFailedResult.add(this, &MissionBar::UpdateIcon);
    // UpdateState looks the mission up by this type, so it is set before the first call.
    eMissionType = missionTypeOfMode();
    UpdateState(currentProgress());
    Events::instance().AddListener<UILevelUpEvent>(this, [this] { UpdateState(currentProgress()); });
    UpdateIcon();
}

void MissionBar::onDestroy()
{
    // The bar doesn't own the model. Once the backend holds another, the old one may be gone, so
    // the callbacks are touched only while the two pointers agree.
    if (!model || SocialEngine::backend().MissionModel.get() != model)
        return;
    for (auto* callbacks : {&model->OnCollectMission, &model->OnRefreshMission, &model->OnUpdateMission,
                            &model->OnShowTournamentResult, &model->OnCloseFailedResult})
        callbacks->remove(this);
}

qint64 MissionBar::currentProgress()
{
    // Callers must have a model; without a mission the progress is 0.
    const auto mission = model->GetCurrentMission(eMissionType);
    return mission ? mission->Current : 0;
}

void MissionBar::showProgress(float amount)
{
    m_Fill->setFillAmount(amount);
    // The collect text comes only with a full bar; 0.456 shows as 45.6%.
    m_ProgressLabel->setText(amount >= 1 ? Localization::Localize("collect").toUpper()
                                         : Utils::Format("{0:0.0}%", static_cast<double>(amount) * 100));
}

void MissionBar::UpdateState(qint64 value)
{
    if (!model->GetLockInfo().isEmpty()) {
        // A run still under way would write its fill and label over the locked look.
        m_FillTween.kill();
        m_Fill->setFillAmount(0);
        m_ProgressLabel->setText({});
        m_Lock->setVisible(true);
        m_FinishFlag->setVisible(false);
        m_MovingLight->setVisible(false);
        return;
    }
    m_Lock->setVisible(false);
    const auto mission = model->GetCurrentMission(eMissionType);
    if (!mission) {
        m_FinishFlag->setVisible(true);
        m_MovingLight->setVisible(true);
        m_ProgressLabel->setText({});
        return;
    }
    m_FinishFlag->setVisible(false);
    m_MovingLight->setVisible(true);
    // With a target of 120, a value of 30 fills a quarter, and 150 is held at 1. A target of 0
    // counts as full, which avoids a division by it.
    const float target = mission->Target > 0 ? std::min(1.f, static_cast<float>(value) / mission->Target) : 1.f;
    m_FillTween.kill();
    // The run starts from the fill shown now, so a new value in the middle of a run causes no
    // jump.
    m_FillTween = Tween::value(this, m_Fill->fillAmount(), target, 1, [this](double amount) {
                      showProgress(static_cast<float>(amount));
                  }).onComplete(this, [this, mission] {
        // The state is read when the run ends, so the light waits until the bar has arrived.
        if (mission->State != MissionVO::MissionState::FINISH)
            return;
        m_Blink->play("mission_light");
        // A finger that is already showing doesn't use up another reminder.
        if (m_Finger->isVisible())
            return;
        // The finger shows on a few finished missions only, for each install.
        const int reminders = Storage::GetVar(MISSION_COLLECT_REMINDER, 5);
        if (reminders > 0) {
            Storage::SetVar(MISSION_COLLECT_REMINDER, reminders - 1);
            m_Finger->setVisible(true);
        }
    });
}

void MissionBar::UpdateIcon()
{
    const bool isRace = model && model->HaveZiderRace(SocialEngine::backend().MachineID);
    m_TournamentIcon->setVisible(isRace);
    m_BookIcon->setVisible(!isRace);
}

void MissionBar::OnClickOpenPopup()
{
    if (!model)
        return;
    const QString lockInfo = model->GetLockInfo();
    if (lockInfo.isEmpty()) {
        QString popup;
        // A race comes before the type of mission, whichever mode the bar is in.
        if (model->HaveZiderRace(SocialEngine::backend().MachineID))
            popup = "popup_mission_with_tournament";
        else if (eMissionType == EMissionType::BingoGame)
            popup = "popup_mission_bingo";
        else if (eMissionType == EMissionType::SlotGame)
            popup = "popup_mission_slot";
        if (popup.isEmpty()) {
            QA::LogError("Open MissionPopup Failure \n Error: UIManager CurrentMode  No eUIState.SlotsGame & No "
                         "eUIState.Game");
            return;
        }
        MissionPopup::open(popup, {});
        return;
    }
    // Further clicks are ignored until popLockTip finishes and its callback clears the flag, so
    // two runs never scale the same tip.
    if (isPlaying)
        return;
    isPlaying = true;
    UpdateState(0);
    m_LockText->setText(lockInfo);
    m_TipTween = popLockTip(this, m_TipParent, [this] { isPlaying = false; });
}

Tween popLockTip(Behaviour* owner, QQuickItem* tip, Action done)
{
    tip->setVisible(true);
    tip->setScale(0);
    return Tween::sequence(owner)
        .append(Tween::scale(tip, 1, 0.5f).ease(Ease::OutCubic))
        .appendInterval(2)
        .append(Tween::scale(tip, 0, 0.3f))
        .appendCallback([tip = Ref<QQuickItem>(tip), done = std::move(done)] {
            // The tip may be destroyed while the sequence runs, 0.5 + 2 + 0.3 seconds in all, so
            // the reference is tested here. The callback below runs either way, and the caller's
            // flag doesn't stay set.
            if (tip)
                tip->setVisible(false);
            done();
        });
}

#include "moc_MissionBar.cpp"
