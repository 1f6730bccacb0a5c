/*
 * Sends out chips with random tilt, size and opacity, and steers them as they fly. Animate dresses
 * each copy and hands it to release, while fly builds the tween for one chip, with its delay,
 * swelling and turning.
 */
#include "ui/effects/ChipsEffect.h"

#include "core/events/PlayerEvents.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"

#include <QtMath>

REGISTER_QML_TYPE(ChipsEffect)
REGISTER_QML_TYPE(RewardChipsEffect)

ChipsEffect::ChipsEffect()
{
    m_AnimTime = 0.7f;
    m_AnimInsertJumpTime = 0.1f;
}

QQuickItem* ChipsEffect::endObject() const
{
    return m_FindCoinLabel ? Scene::findByTag(k_ChipBalanceTag) : nullptr;
}

List<Vec2> ChipsEffect::collectPath() const
{
    constexpr float scatter = 5;
    List<Vec2> path = FlightEffect::collectPath();
    // Only the middle point is moved, so the flight keeps its ends. With two points the middle
    // index would be the end itself.
    if (path.count() > 2)
        path[path.count() / 2] += Vec2{Random::range(-scatter, scatter), Random::range(-scatter, scatter)};
    return path;
}

void ChipsEffect::Animate()
{
    for (int index = 0; index < m_Amount; ++index) {
        QQuickItem* chip = makeCopy();
        Transform(chip).setRotation(Random::range(0.0f, m_mostTilt));
        if (!m_ChipSprites.empty()) {
            const Ref<Image> face = Scene::findInChildren<Image>(chip, Scene::Search::WithInactive);
            face->setSprite(m_ChipSprites[index % m_ChipSprites.count()]);
        }
        Transform(chip).setScale(Random::range(0.2f, 0.4f));
        chip->setOpacity(Random::range(0.8f, 1.0f));
        release(chip, index);
    }
}

Tween ChipsEffect::fly(QQuickItem* chip, int index)
{
    // Grows to full size in half the flight and shrinks back in the other half, 0.35 seconds each
    // for a flight of 0.7.
    const auto swell = [chip, halfway = m_AnimTime / 2] { Tween::scale(chip, 1, halfway).loops(2, Tween::Loop::Yoyo); };
    // Chip 0 starts at once; with a step of 0.1, chip 5 waits 0.45 to 0.5 seconds.
    const float delay = Random::range(0.9f, 1.0f) * m_AnimInsertJumpTime * index;
    const Tween flight = flyAfter(delay, chip, announcesArrival(index), swell);
    if (m_Path.empty())
        return flight;

    return flight.onUpdate(chip, [chip, end = m_Path.back()] {
        // Very near the end the direction means little, so the last angle is kept.
        const Vec2 ahead = end - Transform(chip).position();
        if (ahead.length() > 1)
            Transform(chip).setRotation(qRadiansToDegrees(std::atan2(-ahead.x(), ahead.y())));
    });
}

void RewardChipsEffect::OnFirstCoinComplete()
{
    Events::instance().Raise(CommonUpdateChips());
}

#include "moc_ChipsEffect.cpp"
