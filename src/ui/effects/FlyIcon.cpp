#include "ui/effects/FlyIcon.h"

#include "engine/time/Tween.h"
#include "engine/widgets/Image.h"

REGISTER_QML_TYPE(FlyIcon)

void FlyIcon::onStart()
{
    constexpr float flightTime = 0.7f;
    constexpr float fadeTime = 0.3f;

    // On a screen that lacks the target the icon fades where it is, rather than stay for good.
    QQuickItem* target = Scene::findByTag(m_TagName);
    const Vec2 end = Transform(target ? target : m_Icon.get()).position();
    Tween::sequence(this)
        .append(Tween::move(m_Icon, end, flightTime))
        .join(Tween::scale(m_Icon, 0.5f, flightTime))
        .append(Tween::fade(m_Icon, 0, fadeTime))
        .onComplete(this, [this] { destroyObject(); });
}

#include "moc_FlyIcon.cpp"
