/*
 * Makes the relay, written wholly in its header, usable from QML.
 */
#include "ui/widgets/AnimationEvent.h"

REGISTER_QML_TYPE(AnimationEvent)

#include "moc_AnimationEvent.cpp"
