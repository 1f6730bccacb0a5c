#pragma once

#include "engine/base/Ref.h"
#include "platform/Platform.h"

/// The phone's runtime permissions.
class Permissions {
public:
    enum class Answer { Granted, Denied, DeniedAndDontAskAgain };
    static constexpr auto k_Camera = "android.permission.CAMERA";

    virtual ~Permissions() = default;
    virtual bool isGranted(const QString& permission) const = 0;
    /// Asks the player, unless an earlier answer still holds. `onAnswer` runs in a later frame, if `owner` lives.
    virtual void request(const QString& permission, const Owner& owner, std::function<void(Answer)> onAnswer) = 0;
};
