/*
 * Plays the reveal of a newly opened game as a chain: the end of the star animation starts the
 * lock's animation, the end of that one shows the unlocked item with its burst, and the end of the
 * unlock animation grows the titles and then the buttons. Reset puts the parts back to their
 * starting state, both on creation and on disabling. The click block stays up until the titles
 * have grown.
 */
#include "lobby/popups/UnlockNewGameView.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/root/SocialEngine.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/popups/GameIcons.h"
#include "ui/widgets/AnimationEvent.h"

REGISTER_QML_TYPE(UnlockNewGameController)
REGISTER_QML_TYPE(UnlockNewGameView)

std::shared_ptr<LobbyButtonVO> UnlockNewGameView::GetGameForLevel()
{
    try {
        SocialImpl& backend = SocialEngine::backend();
        if (!backend.LobbyModel)
            return nullptr;
        return backend.LobbyModel->LobbyButtons().firstWhere([&](const auto& game) {
            // The level must match exactly, while the player's loyalty is a ceiling: at level 12
            // with loyalty 3, a game of level 12 and loyalty 2 fits, but one of level 11 does not.
            return game->Level == backend.user().Level() && game->LoyaltyLevel <= backend.LoyaltyVO()->Level();
        });
    } catch (const Error& error) {
        QA::Log(error.what());
        return nullptr;
    }
}

void UnlockNewGameView::onCreate()
{
    Reset();
    SetGameImageAndButton();
    m_StarAnimationTrigger->AnimationFinish.add(this, &UnlockNewGameView::ShowLockAnimation);
    m_LockAnimation->AnimationFinish.add(this, &UnlockNewGameView::ShowUnlockAnimation);
    m_UnlockAnimation->AnimationFinish.add(this, &UnlockNewGameView::ShowTitleAndButtons);
}

void UnlockNewGameView::Reset()
{
    for (QQuickItem* part : {m_Titles.get(), m_Buttons->item()}) {
        // A tween still running would go on to change the scale after it is set to 0 here.
        Tween::killAll(part);
        Transform(part).setScale(0);
    }
    m_Buttons->interactable = false;
    m_Lock->item()->setOpacity(1);
    Scene::setActive(m_Unlocked, false);
    Scene::setActive(m_XButton, false);
    Scene::setActive(m_ClickBlock, true);
}

void UnlockNewGameView::SetGameImageAndButton()
{
    const std::shared_ptr<LobbyButtonVO> game = GetGameForLevel();
    if (!game)
        return;
    if (const Sprite icon = game->Sprite ? game->Sprite : GameIcons::ofView(game->ReferenceID))
        m_GameIcon->setSprite(icon);
    // The handler shares ownership of the record, so the record outlives this call. With no
    // matching game the button gets no handler.
    m_PlayTheGame->onClick.add(this, [this, game] {
        require<UnlockNewGameController>()->ClosePopup();
        SocialEngine::instance->LoadGameView(game->ReferenceID, game->id);
    });
}

void UnlockNewGameView::ShowLockAnimation()
{
    m_Lock->play("Animate");
}

void UnlockNewGameView::ShowUnlockAnimation()
{
    Scene::setActive(m_Unlocked, true);
    m_BurstEffect.instantiate(m_Unlocked);
}

void UnlockNewGameView::ShowTitleAndButtons()
{
    Tween::scale(m_Titles, 1, 1).onComplete(this, [this] {
        Scene::setActive(m_XButton, true);
        Scene::setActive(m_ClickBlock, false);
        Tween::scale(m_Buttons->item(), 1, 1);
        m_Buttons->interactable = true;
    });
}

#include "moc_UnlockNewGameView.cpp"
