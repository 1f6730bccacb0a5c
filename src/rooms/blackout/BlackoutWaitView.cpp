/*
 * Shows the waiting time counting up: countFrom fills the image over one second, then calls itself
 * with the next second, and kills the previous tween so that counts do not overlap.
 */
#include "rooms/blackout/BlackoutWaitView.h"

#include "core/util/Utils.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(BlackoutWaitView)

void BlackoutWaitView::countFrom(int seconds)
{
    m_Time = seconds;
    m_WaitText->setText(Utils::FormatTimeMinSec(m_Time));
    m_WaitTimerAni.kill();
    m_WaitTimerImage->setFillAmount(0);
    m_WaitTimerAni =
        Tween::fill(m_WaitTimerImage, 1, 1).ease(Ease::Linear).onComplete(this, [this] { countFrom(m_Time + 1); });
}

#include "moc_BlackoutWaitView.cpp"
