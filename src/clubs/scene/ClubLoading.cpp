#include "clubs/scene/ClubLoading.h"

#include "bingo/connection/SFSServer.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(ClubLoading)
REGISTER_QML_TYPE(ClubLoadingEffect)
REGISTER_QML_TYPE(ClubHomeButton)

void ClubLoading::StartLoad()
{
    if (!m_isLoaded)
        return;
    setActive(true);
    m_isLoaded = false;
    m_tweener.kill();
    SetSlider(0);
    m_creeping = startTask(creep());
}

Task ClubLoading::creep()
{
    // Each half second the slow run to 100 starts again from where the bar stands, so it slows as it nears the end.
    while (!m_isLoaded) {
        m_tweener.pause();
        m_tweener =
            Tween::value(this, m_Slider->value(), 100, k_CreepSeconds, [this](double value) { SetSlider(value); });
        co_await Wait::seconds(k_CreepRestart);
    }
}

void ClubLoading::OnLoaded()
{
    if (m_isLoaded)
        return;
    m_isLoaded = true;
    m_creeping.stop();
    m_tweener.pause();
    m_tweener = Tween::value(this, m_Slider->value(), 100, k_FinishSeconds, [this](double value) {
                    SetSlider(value);
                }).onComplete(this, [this] { onFinished(); });
}

void ClubLoading::SetSlider(double value)
{
    const int whole = int(value);
    m_Slider->setValue(float(whole));
    m_SliderText->setPlainText(QString::number(whole) + "%");
}

void ClubLoadingEffect::onEnable()
{
    if (!std::exchange(m_started, true))
        StartLoad();
}

namespace {

constexpr auto k_WaitVeil = "effect_loader";
constexpr double k_AboveVeil = 1000;

} // namespace

void ClubHomeButton::OnHomeClick()
{
    // Lifted above a veil when its scene has already gone: the line went with it, and the button goes at once.
    if (m_IsLifted && !m_Place)
        return destroyObject();
    if (const std::function<void()> beforeClosing = std::exchange(m_BeforeClosing, {}))
        beforeClosing();
    if (m_Server)
        std::exchange(m_Server, nullptr)->Disconnect();
    // The closed line answers nothing more: its wait ends here, and the button goes with the scene.
    if (m_IsLifted) {
        lower();
        if (const Ref<EffectManager> effects = EffectManager::getInstance())
            effects->removeByName(k_WaitVeil);
    }
    loadLobby();
}

void ClubHomeButton::onLateFrame()
{
    // A reply that is late veils the whole screen; home stands above that veil, where it was, so that a finger can
    // always leave the wait.
    const Ref<EffectManager> effects = EffectManager::getInstance();
    // The spinner of a ticket on its way veils it too; that wait is the ticket's, and goes on when home is tapped.
    const bool veiled =
        effects && (effects->IsEffectActive(k_WaitVeil) || effects->IsEffectActive(EffectNameConstants::m_EffectWait));
    if (m_IsLifted && !m_Place)
        return destroyObject();
    if (veiled && !m_IsLifted)
        lift(effects->getLayer(eEffectLayer::PopupEffect));
    else if (!veiled && m_IsLifted)
        lower();
}

void ClubHomeButton::lift(QQuickItem* layer)
{
    if (!layer || !item()->parentItem())
        return;
    m_Place = item()->parentItem();
    m_IsLifted = true;
    Scene::setParent(item(), layer);
    item()->setZ(k_AboveVeil);
}

void ClubHomeButton::lower()
{
    m_IsLifted = false;
    item()->setZ(0);
    if (m_Place)
        Scene::setParent(item(), std::exchange(m_Place, nullptr).get());
}

#include "moc_ClubLoading.cpp"
