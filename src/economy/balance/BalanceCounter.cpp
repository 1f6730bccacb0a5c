/*
 * Shows an amount in a label and moves it to a new one with a linear tween. Each step of the tween
 * goes through show, so the stored amount and the text change together. A new count replaces the
 * running one and its sound.
 */
#include "economy/balance/BalanceCounter.h"

#include "core/audio/VOSource.h"
#include "core/util/Utils.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(CoinBalanceLabelViewPresenter)

void BalanceCounter::UpdateTxt()
{
    m_NumberText->setText(Utils::FormatBalance(m_CurrentAmount));
}

void BalanceCounter::show(double amount)
{
    m_CurrentAmount = amount;
    UpdateTxt();
}

void BalanceCounter::SetBalanceLabel(double amount)
{
    // The running count ends first, so that its value cannot replace the amount shown next.
    m_LabelTween.complete();
    show(amount);
}

void BalanceCounter::AnimateBalanceLabel(double target, float time)
{
    m_CurrentAmount = Value(m_NumberText->text().remove(',')).tryDouble().value_or(m_CurrentAmount);
    m_LabelTween.complete();
    countTo(target, time);
}

void BalanceCounter::countTo(double target, float time, Sound sound)
{
    m_LabelTween.kill();
    stopSound();
    // Decided from the number the count sets out from, before the tween changes it; a count from
    // zero is silent unless Always is asked for.
    const bool isHeard = sound == Sound::Always || m_CurrentAmount != 0;
    m_LabelTween = Tween::value(this, m_CurrentAmount, target, time, [this](double amount) { show(amount); });
    m_LabelTween.ease(Ease::Linear).onComplete(this, [this] { stopSound(); });
    m_LabelTween.onStart(this, [this, isHeard] {
        if (isHeard && m_MusicSource && m_BalanceSound)
            m_MusicSource->PlayLoopDelayVO(m_BalanceSound, true, m_BalanceSound.length());
        emit countStarted();
    });
}

void BalanceCounter::stopSound()
{
    if (!m_MusicSource)
        return;
    m_MusicSource->StopLoopDelayVO();
    m_MusicSource->Stop();
}

void CoinBalanceLabelViewPresenter::onCreate()
{
    m_MusicSource = Scene::add<VOSource>(item());
}

#include "moc_BalanceCounter.cpp"
