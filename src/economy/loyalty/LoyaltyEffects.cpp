/*
 * Plays the two loyalty animations. The badge effect runs by itself: its blur fades, `reveal`
 * brings in the icon, lights and arrows, and a timer removes it. The level-up effect waits for
 * `StartAnimation`, whose sequence sets `flag` at its end; from then on `onFrame` blinks the
 * lights and finally calls `AnimationComplete`. `LevelBefore` has to be set before `onStart`, and
 * `LevelAfter` before the old badge begins to fade.
 */
#include "economy/loyalty/LoyaltyEffects.h"

#include "backend/SocialImpl.h"
#include "core/root/SocialEngine.h"
#include "core/scene/TransformUtils.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"

#include <QQuickItem>

REGISTER_QML_TYPE(LoyaltyExtraCoinsEffect)
REGISTER_QML_TYPE(LoyaltyLevelUpEffect)

namespace {

/// A group's alpha is its object's opacity.
Tween fade(Group* group, float alpha, float duration)
{
    return Tween::fade(group->item(), alpha, duration);
}

Tween fadeItem(QQuickItem* item, float alpha, float duration)
{
    return Tween::fade(item, alpha, duration);
}

int playerLoyaltyLevel()
{
    // Without a backend or a loyalty record the level counts as 0.
    const ::LoyaltyVO* loyalty = SocialEngine::hasBackend() ? SocialEngine::backend().LoyaltyVO() : nullptr;
    return loyalty ? loyalty->Level() : 0;
}

} // namespace

void LoyaltyExtraCoinsEffect::onCreate()
{
    // The lights and the icon stay hidden until `reveal`, so only the blur is seen first.
    Scene::setActive(m_Lights, false);
    Scene::setActive(m_Icon, false);
    m_Icon->setSprite(LoyaltyVO::GetLoyaltyIcon(playerLoyaltyLevel()));
}

void LoyaltyExtraCoinsEffect::onStart()
{
    QQuickItem* blur = m_IconBlur->item();
    // Read before any tween runs, so the target lies 140 from the blur's resting place.
    const Vec2 from = Transform(blur).localPosition();
    fade(m_IconBlur, 0, 0.3f)
        .onStart(this, [blur, from] { Tween::moveLocal(blur, from - Vec2(0, 140), 0.3f); })
        .onComplete(this, [this] { reveal(); });
    // The time runs from the start, not from `reveal`, so the default 10 seconds include the 0.3
    // of the blur.
    if (DestroyTime > 0)
        callLater(DestroyTime, [this] { destroyObject(); });
}

void LoyaltyExtraCoinsEffect::reveal()
{
    Scene::setActive(m_Icon, true);
    Scene::setActive(m_Lights, true);
    Tween::sequence(this).append(fade(m_Shine, 1, 0.3f)).append(fade(m_Shine, 0, 0.3f));
    // Half a turn in 2 seconds at an even speed makes a full turn every 4 seconds.
    Tween::rotate(m_Lights, Transform(m_Lights).rotation() + 180, 2).ease(Ease::Linear).loops(Tween::k_Forever);
    for (int i = 0; i < m_Arrows.count(); ++i) {
        Group* arrow = m_Arrows[i];
        Scene::setActive(arrow->item(), true);
        const Vec2 bottom = Transform(arrow->item()).position();
        auto started = std::make_shared<bool>(false);
        // Each arrow starts 0.1 seconds after the one before it, so they rise as a wave.
        Tween::move(arrow->item(), bottom + Vec2(0, m_ArrowMoveDistance), 0.5f)
            .delay(0.1f * static_cast<float>(i))
            .loops(Tween::k_Forever)
            .onStart(arrow, [arrow, started] {
                // The fade and the scale loop for ever by themselves. The flag, shared by the
                // copies of this callback, lets them start once, even if the callback runs again
                // on a later loop.
                if (std::exchange(*started, true))
                    return;
                fade(arrow, 0.1f, 0.5f).loops(Tween::k_Forever);
                Tween::scale(arrow->item(), 0.8f, 0.5f).loops(Tween::k_Forever);
            });
    }
}

void LoyaltyLevelUpEffect::onStart()
{
    m_IconBefore->setSprite(LoyaltyVO::GetLoyaltyIcon(LevelBefore));
}

void LoyaltyLevelUpEffect::StartAnimation()
{
    // The steps take 0.5, 0.5 and 0.3 seconds, so blinking begins after 1.3. The new badge starts
    // to fade in at 1.0 and needs 0.5, so it is still finishing then.
    Tween::sequence(this)
        .append(fadeItem(m_Shine, 1, 0.5f).onStart(this, [this] { fade(m_Beam, 1, 0.5f); }))
        .append(fadeItem(m_Shine, 0, 0.5f))
        .append(fadeItem(m_IconBefore, 0, 0.3f)
                    .onStart(this,
                             [this] {
                                 m_IconAfter->setSprite(LoyaltyVO::GetLoyaltyIcon(LevelAfter));
                                 fadeItem(m_IconAfter, 1, 0.5f);
                                 burstStars();
                             }))
        .onComplete(this, [this] { flag = true; });
}

void LoyaltyLevelUpEffect::burstStars()
{
    constexpr int k_Stars = 15;
    for (int i = 0; i < k_Stars; ++i) {
        QQuickItem* star = TransformUtils::InstantiateUIElement(m_Star, item());
        Scene::setActive(star, true);
        // Fifteen steps of 24 degrees close the circle. Star 5 points to 120 degrees, and a reach
        // of 100 sends it to about (-50, 87).
        const float turn = static_cast<float>(i) * 24;
        Transform(star).setScale(0.5f);
        Transform(star).setRotation(turn);
        const double radians = qDegreesToRadians(static_cast<double>(turn));
        const auto reach = static_cast<float>(Random::range(100, 170));
        const Vec2 to(static_cast<float>(std::cos(radians)) * reach, static_cast<float>(std::sin(radians)) * reach);
        Tween::moveLocal(star, to, 0.5f)
            .delay(Random::range(0.0f, 0.3f))
            .onStart(star,
                     [star] {
                         // Started here so that the scaling and fading wait for the star's random
                         // delay along with its move.
                         Tween::scale(star, Random::range(0.5f, 1.5f), 0.5f);
                         Tween::fade(star, 0, 0.5f);
                     })
            .onComplete(star, [star] { Scene::setActive(star, false); });
    }
}

void LoyaltyLevelUpEffect::onFrame()
{
    if (!flag)
        return;
    timer += Time::delta();
    if (timer <= delay)
        return;
    for (QQuickItem* light : Lights)
        Scene::setActive(light, false);
    // Steps 0, 1 and 2 each light one lamp, and step 3 ends with all dark. At the default delay
    // that takes a little over 0.4 seconds. The flag is cleared before the callbacks, so they see
    // `IsBlinking` as false.
    if (index == 3) {
        flag = false;
        AnimationComplete();
        return;
    }
    // With fewer than three lights the missing ones become dark steps, and the length stays the
    // same.
    if (index < Lights.count())
        Scene::setActive(Lights[index], true);
    index += 1;
    timer = 0;
}

#include "moc_LoyaltyEffects.cpp"
