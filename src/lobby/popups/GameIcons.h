// The games' icons, which are preloaded at sign-in.
#pragma once

#include "engine/scene/Sprite.h"

namespace GameIcons {

/// None for a view that has no icon.
Sprite ofView(const QString& viewName);

} // namespace GameIcons
