/*
 * Fades its item to full opacity over two seconds.
 */
#include "ui/effects/WaitEffect.h"

#include "engine/time/Tween.h"

REGISTER_QML_TYPE(WaitEffect)

void WaitEffect::onStart()
{
    Tween::fade(item(), 1, 2);
}

#include "moc_WaitEffect.cpp"
