#include "bingo/loading/UIGameLoadingScreen.h"

#include "engine/widgets/Image.h"

REGISTER_QML_TYPE(UIGameLoadingScreen)

#include "moc_UIGameLoadingScreen.cpp"
