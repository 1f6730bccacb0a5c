#include "clubs/scene/ClubLoading.h"

#include "bingo/connection/SFSServer.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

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

void ClubHomeButton::OnHomeClick()
{
    if (m_Server)
        std::exchange(m_Server, nullptr)->Disconnect();
    loadLobby();
}

#include "moc_ClubLoading.cpp"
