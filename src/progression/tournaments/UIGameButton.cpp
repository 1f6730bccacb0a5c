/*
 * Ties a lobby game to a button and slides a reminder banner in and out. The button copies the
 * game's ids and picture in Init, and a tap raises an event that carries them; the banner's own
 * button goes through the same Open. The banner moves through Show, a timed wait and Hide, after
 * which it destroys itself.
 */
#include "progression/tournaments/UIGameButton.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/ProgressionEvents.h"
#include "core/localization/LocalizedElements.h"
#include "core/root/SocialEngine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/popups/GameIcons.h"

#include <QEasingCurve>

namespace Tournament {

REGISTER_QML_TYPE(UIGameButton)
REGISTER_QML_TYPE(TournamentReminder)

namespace {

constexpr float k_SlideSeconds = 1;

} // namespace

// Null also while there is no lobby model, so callers check the result before use.
std::shared_ptr<LobbyButtonVO> LobbyGame(int gameID)
{
    const std::shared_ptr<LobbyModel>& model = SocialEngine::backend().LobbyModel;
    return model ? model->GetMachineMoneyData(gameID) : nullptr;
}

void UIGameButton::Init(const std::shared_ptr<LobbyButtonVO>& game)
{
    if (!game)
        return;
    if (!m_Button || !m_Image) {
        QA::LogError("component is missing");
        return;
    }
    m_ReferenceID = game->ReferenceID;
    m_GameID = game->id;
    m_Image->setSprite(game->Sprite ? game->Sprite : GameIcons::ofView(game->ReferenceID));
    if (!m_LockObj)
        return;
    // The lock only tells: the button stays tappable.
    const bool open = SocialEngine::backend().user().Level() >= game->Level;
    m_LockObj->setVisible(!open);
    if (!open)
        if (auto* level = Scene::findInChildren<UnlockLevelTextLocalization>(m_LockObj, Scene::Search::WithInactive))
            level->SetLevel(game->Level);
}

bool UIGameButton::IsLocked() const
{
    return m_LockObj && m_LockObj->isVisible();
}

void UIGameButton::Open()
{
    Events::instance().Raise(
        UITournamentButtonClicked{{"name", m_ReferenceID}, {"id", m_GameID}, {"tournament", true}});
}

void UIGameButton::onEnable()
{
    // Enabling can happen many times, and a second listener would raise the event twice for one
    // tap. The flag is set only after the widgets are found, so a failed attempt is repeated at
    // the next enabling.
    if (m_Wired)
        return;
    if (!m_Button || !m_Image) {
        QA::Log("have not init!");
        return;
    }
    m_Wired = true;
    m_Button->onClick.add(this, &UIGameButton::Open);
}

void TournamentReminder::Init(const ::TournamentReminder& reminder)
{
    m_RollBack->onClick.add(this, &TournamentReminder::Hide);
    // The name comes from the server: plain text.
    m_Title->setPlainText(reminder.Name);
    const std::shared_ptr<LobbyButtonVO> game = LobbyGame(reminder.GameID);
    if (!game) {
        m_IsGoing = true;
        destroyObject();
        return;
    }
    m_Game->Init(game);
    UIGameButton* button = m_Game;
    m_ToTourNament->onClick.add(this, [button] { button->Open(); });
    // Init of the game has to come first, because IsLocked reads the lock that it shows or hides.
    // Open itself does not look at the lock, so the banner refuses a locked game here.
    m_ToTourNament->setInteractable(!m_Game->IsLocked());
}

void TournamentReminder::onEnable()
{
    if (m_Shown)
        return;
    m_Shown = true;
    Show();
}

void TournamentReminder::Show()
{
    QQuickItem* banner = item();
    // Moves by the banner's own height: one 120 high at y 0 goes to -120, and Hide adds the 120
    // back. The shown seconds start only when the slide is over.
    m_Slide = Tween::moveLocal(banner, transform().localPosition() - Vec2(0, float(banner->height())), k_SlideSeconds)
                  .onComplete(this, [this] {
                      m_IsHide = false;
                      m_HideLater = callLater(k_ShownSeconds, [this] { Hide(); });
                  });
}

void TournamentReminder::Hide()
{
    // The flag stays true until the slide in has ended, so a tap on the way in does nothing, and
    // neither does a second call on the way out.
    if (m_IsHide)
        return;
    m_IsHide = true;
    m_HideLater.cancel();
    QQuickItem* banner = item();
    m_Slide = Tween::moveLocal(banner, transform().localPosition() + Vec2(0, float(banner->height())), k_SlideSeconds)
                  .onComplete(this, [this] {
                      m_IsGoing = true;
                      destroyObject();
                  });
}

void TournamentReminder::onDestroy()
{
    Events::instance().Raise(UITournamentReminderOnDestory{});
}

} // namespace Tournament

#include "moc_UIGameButton.cpp"
