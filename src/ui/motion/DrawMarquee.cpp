/*
 * Collects the numbered lights on creation, then on each timer step lights one and dims the one
 * six places behind.
 */
#include "ui/motion/DrawMarquee.h"

#include "engine/time/Tween.h"
#include "engine/widgets/Image.h"

REGISTER_QML_TYPE(DrawMarquee)

void DrawMarquee::onCreate()
{
    // The list's size is the next number to look for, so the search ends at the first gap.
    while (QQuickItem* light = Scene::findChild(item(), QString("Light (%1)").arg(m_LightList.count())))
        m_LightList.push_back(Scene::require<Image>(light));
}

void DrawMarquee::onStart()
{
    Timer::every(this, m_ScrollSpeed, [this] { ShowLight(); });
}

void DrawMarquee::ShowLight()
{
    constexpr int litLights = 6;
    const int count = m_LightList.count();
    if (count == 0)
        return;
    lightIndex %= count;
    changeLight(lightIndex, 1, 1.6f);
    // With 10 lights, step 2 lights number 2 and dims number 6, which leaves 7, 8, 9, 0, 1 and 2
    // lit.
    changeLight((lightIndex + count - litLights % count) % count, 0, 1);
    ++lightIndex;
}

void DrawMarquee::changeLight(int index, float opacity, float scale)
{
    Tween::fade(m_LightList[index], opacity, m_FadeDuration);
    Tween::scale(m_LightList[index], scale, m_FadeDuration);
}

#include "moc_DrawMarquee.cpp"
