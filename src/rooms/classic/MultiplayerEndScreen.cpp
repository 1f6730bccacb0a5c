/*
 * Shows a round's totals and counts the prize up once the entrance animation has ended. Enabling
 * the object plays the entrance, and its end calls `AnimatePrize`, which works from the prize, the
 * current amount and the earning labels that `Init` left. `Init` must therefore have run before
 * the entrance finishes.
 */
#include "rooms/classic/MultiplayerEndScreen.h"

#include "core/util/Utils.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/effects/CoinsEffect.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(MultiplayerEndScreen)

namespace {

constexpr auto k_Entrance = "EndScreen";
constexpr float k_CountTime = 1;
const Vec2 k_AboveLabel(0, 100);

} // namespace

void MultiplayerEndScreen::onCreate()
{
    require<Animator>()->onStateFinished.add(this, [this](const QString& state) {
        if (state == k_Entrance)
            AnimatePrize(k_CountTime);
    });
    m_CloseBtn->onClick.add(this, [this] {
        // The screen is hidden before the callback runs, so the callback finds it already closed.
        setActive(false);
        if (OnClosed)
            OnClosed();
    });
}

void MultiplayerEndScreen::onEnable()
{
    require<Animator>()->play(k_Entrance);
}

void MultiplayerEndScreen::Init(int bingos, int boxes, int powerups, double totalPrize, Action onClosed)
{
    // Otherwise labels from an earlier round would send coins again.
    m_Earners.clear();
    for (const auto& [label, count] :
         {std::pair{m_BingoAmount, bingos}, {m_BoxAmount, boxes}, {m_PowerupAmount, powerups}}) {
        label->setText("x" + QString::number(count));
        if (count > 0)
            m_Earners.push_back(label);
    }
    m_TotalPrize = totalPrize;
    // A count still running would write over the zero set next.
    m_LabelTween.kill();
    showAmount(0);
    OnClosed = std::move(onClosed);
    emit filled();
}

void MultiplayerEndScreen::showAmount(double amount)
{
    CurrentAmount = amount;
    for (Label* label : {m_TextPrize, m_TextPrize1}) {
        if (label)
            label->setText(Utils::FormatBalance(amount));
    }
}

void MultiplayerEndScreen::AnimatePrize(float duration)
{
    // Completing the old count brings `CurrentAmount` to its end value, so the new one starts
    // there and two never write to the labels together.
    m_LabelTween.complete();
    m_LabelTween = Tween::value(this, CurrentAmount, m_TotalPrize, duration, [this](double now) { showAmount(now); });
    // Counts of 2 bingos, 0 boxes and 1 power-up give two bursts, from above the first and third
    // labels.
    for (Label* earner : m_Earners) {
        QQuickItem* burst = EffectManager::instance->Add("effect_start_end_coins", eEffectLayer::NormalEffect);
        Scene::require<SimpleCoinsEffect>(burst)->Init(Transform(earner).position() + k_AboveLabel,
                                                       Transform(m_CoinsLab).position(), duration);
    }
}

#include "moc_MultiplayerEndScreen.cpp"
