// What nearly every behaviour needs of the engine. Widgets, web, audio and storage have headers of their own.
#pragma once

#include "engine/base/Callbacks.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
