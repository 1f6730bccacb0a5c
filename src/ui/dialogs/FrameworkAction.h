#pragma once

#include <functional>

namespace Framework {

/// What a dialog's button does; it may be empty. The dialog can outlive its opener, so wrap a callback that captures
/// `this` in `guarded`.
using FrameworkAction = std::function<void()>;

} // namespace Framework

using Framework::FrameworkAction;
