/*
 * Draws one mission of the popup and animates its passage from one state to the next. The page
 * shares the MissionVO with the model but keeps its own copy of the state; OnRefresh compares the
 * two to find out what changed. showState lays out a state at once, and the unlock and collect
 * animations call it midway, then override parts of it to fade them in. Taps are handed to the
 * popup with the mission's ID, and it decides whether a request is sent.
 */
#include "progression/missions/MissionPage.h"

#include "backend/SocialImpl.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/missions/MissionBar.h"
#include "progression/missions/MissionModel.h"
#include "progression/missions/MissionPopup.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(MissionPage)

namespace {

using enum MissionVO::MissionState;

// Must be called only while the backend holds a MissionModel, since the pointer is not tested.
MissionModel& model()
{
    return *SocialEngine::backend().MissionModel;
}

} // namespace

void MissionPage::onCreate()
{
    m_RefreshButton->setVisible(false);
}

void MissionPage::onEnable()
{
    // A mode without a series of its own leaves the type that the popup gave the page.
    if (const EMissionType ofMode = missionTypeOfMode(); ofMode != EMissionType{})
        eMissionType = ofMode;
    InitMissionStyle(eMissionType);
}

void MissionPage::refresh()
{
    if (host && missionVO)
        host->ResetMission(missionVO->ID);
}

void MissionPage::collect()
{
    if (host && missionVO)
        host->CollectMissionOnClick(missionVO->ID);
}

void MissionPage::InitMissionStyle(EMissionType type)
{
    for (const auto& item : m_SlotStyle)
        item->setVisible(type != EMissionType::BingoGame);
    for (const auto& item : m_BingoStyle)
        item->setVisible(type == EMissionType::BingoGame);
}

// Binds the page to a mission, which must not be null; the popup calls it again to reuse the page
// for another mission.
void MissionPage::Init(std::shared_ptr<MissionVO> mission, MissionPopup* popup)
{
    // Steps of an animation still running would otherwise go on changing the page after it shows
    // the new mission.
    m_Animation.kill();
    missionVO = std::move(mission);
    host = popup;
    // Comes before showState, which may hide the page again for a collected mission in a
    // tournament.
    item()->setVisible(true);
    m_Description->setText(missionVO->Description());
    m_ChestContents->setScale(0);
    missionState = missionVO->State;
    showState();
}

// Besides the parts of each state this puts back what the animations leave changed, such as
// opacities and the hidden bar, so it can be called from whatever point they reached.
void MissionPage::showState()
{
    const bool isOpen = missionState == OPEN;
    m_CloseBg->setVisible(!isOpen);
    m_OpenBg->setVisible(isOpen);
    item()->setHeight(isOpen ? k_OpenHeight : k_ClosedHeight);
    m_Detailed->setVisible(isOpen);
    m_Detailed->setOpacity(1);
    m_BarText->parentItem()->setVisible(true);
    m_ChestCover->setOpacity(0);
    m_Short->setVisible(!isOpen);
    m_Short->setOpacity(1);
    m_RefreshButton->setVisible(false);
    switch (missionState) {
    case LOCK:
        m_LightGroup->setVisible(false);
        m_CollectButton->setVisible(false);
        m_Tip->setKey("mission_unlock_tip");
        break;
    case OPEN: {
        m_LightGroup->setVisible(false);
        m_Arrow->setVisible(false);
        m_CollectButton->setVisible(false);
        m_RefreshButton->setVisible(model().CanRefresh());
        // 30 of 40 gives 0.75, a bar three quarters full. Progress beyond the target stops at 1,
        // and a target of 0 gives an empty bar instead of a division by zero.
        const float amount =
            missionVO->Target > 0 ? std::min(1.f, static_cast<float>(missionVO->Current) / missionVO->Target) : 0;
        m_Bar->setFillAmount(amount);
        m_BarText->setText(Utils::Format("{0:0.0}%", static_cast<double>(amount) * 100));
        break;
    }
    case FINISH:
        m_CollectButton->setVisible(true);
        m_LightGroup->setVisible(true);
        m_Tip->setKey("mission_complete_tip");
        break;
    case COLLOECT:
        m_CollectButton->setVisible(false);
        m_LightGroup->setVisible(false);
        m_Tip->setKey("mission_complete_tip");
        if (host && host->isTournament)
            item()->setVisible(false);
        break;
    }
    // The state's number is the index into the sprites, so their order must follow the enum. A
    // state without a sprite keeps the icon shown before.
    if (m_StateSprites.hasIndex(static_cast<int>(missionState)))
        m_Icon->setSprite(m_StateSprites[static_cast<int>(missionState)]);
}

// The model has already changed the shared mission when this runs. A page whose state is the same
// does nothing, so the popup can call it on all its pages after a collect.
void MissionPage::OnRefresh()
{
    if (!missionVO || missionVO->State == missionState)
        return;
    missionState = missionVO->State;
    if (missionState == COLLOECT)
        playCollect();
    else if (missionState == OPEN)
        playUnlock();
    else
        showState();
}

void MissionPage::playUnlock()
{
    m_Animation.kill();
    m_PageAnimation->play("starEffect");
    m_Animation = Tween::sequence(this)
                      .append(Tween::fade(m_Short, 0, 1).ease(Ease::Linear))
                      .appendCallback([this] {
                          showState();
                          // showState has just made the details opaque and filled in the real
                          // progress. They are set back here so that they fade in with an empty
                          // bar.
                          m_Detailed->setOpacity(0);
                          m_Bar->setFillAmount(0);
                          m_BarText->setText("0%");
                      })
                      .append(Tween::fade(m_Detailed, 1, 0.5f));
}

// Shows the opening chest and the weekly points flying to their target, then folds the page into
// its collected form. Reward and AddScore come from the model, so they must be those of this
// collect.
void MissionPage::playCollect()
{
    const MissionModel& missions = model();
    m_Tip->setKey("mission_complete_tip");
    m_Arrow->setVisible(false);
    m_CollectButton->setVisible(false);
    m_CoinsText->setText(Utils::FormatBalance(static_cast<double>(missions.Reward)));
    m_ScoreText->setText("+" + QString::number(missions.AddScore));
    m_Icon->setVisible(false);
    m_Short->setVisible(false);
    m_Detailed->setVisible(true);
    m_Detailed->setOpacity(1);
    const Transform cover(m_ChestCover);
    const Transform book(m_ScoreBook);
    m_ScoreBook->setVisible(true);
    m_ChestCover->setOpacity(1);
    // The chest opens where the bar was.
    m_BarText->parentItem()->setVisible(false);
    m_Animation.kill();
    // The steps take 0.5 s for the cover, 0.3 s of pause, 0.7 s for the book and twice 0.5 s for
    // the fades, 2.5 s in all. The book arrives after 1.5 s, which is also how long the popup
    // waits before it moves on to new missions.
    m_Animation =
        Tween::sequence(this)
            .append(Tween::moveLocal(m_ChestCover, cover.localPosition() + Vec2{0, 140}, 0.5f).ease(Ease::Linear))
            .join(Tween::fade(m_ChestCover, 0, 0.5f).ease(Ease::Linear))
            .join(Tween::scale(m_ChestContents, 1, 0.5f).ease(Ease::Linear))
            .appendCallback([this] {
                const QQuickItem* coins = EffectManager::instance->Add("effect_coins", eEffectLayer::PopupEffect);
                if (coins)
                    Transform(const_cast<QQuickItem*>(coins)).setPosition(Transform(m_CoinsText).position());
            })
            .appendInterval(0.3f)
            .append(Tween::move(m_ScoreBook, Transform(m_ScoreBookTarget).position(), 0.7f).ease(Ease::Linear))
            .appendCallback([this] { m_ScoreBook->setVisible(false); })
            .append(Tween::fade(m_Detailed, 0, 0.5f).ease(Ease::Linear))
            .appendCallback([this] {
                showState();
                // showState made the short view opaque; it starts from 0 again for the last fade.
                m_Short->setOpacity(0);
                m_Icon->setVisible(true);
                m_LightGroup->setVisible(false);
            })
            .append(Tween::fade(m_Short, 1, 0.5f));
}

void MissionPage::FinishAnimation()
{
    // A full turn at constant speed ends where it began, so the endless loop shows no jump. These
    // two tweens are not held in m_Animation, and killing that one does not stop them.
    Tween::rotate(m_Light, -360, 4).ease(Ease::Linear).loops(Tween::k_Forever);
    m_Arrow->setVisible(true);
    Tween::moveLocal(m_Arrow, Transform(m_Arrow).localPosition() + Vec2{12, 0}, 0.4f)
        .loops(Tween::k_Forever, Tween::Loop::Yoyo);
}

#include "moc_MissionPage.cpp"
