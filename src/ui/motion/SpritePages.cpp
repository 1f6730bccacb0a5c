/*
 * Makes the picture and page lists available to QML templates as types.
 */
#include "ui/motion/SpritePages.h"

REGISTER_QML_TYPE(SpritePages)
REGISTER_QML_TYPE(EmotionAsset)
REGISTER_QML_TYPE(InfoPage)
REGISTER_QML_TYPE(InfoPages)

#include "moc_SpritePages.cpp"
