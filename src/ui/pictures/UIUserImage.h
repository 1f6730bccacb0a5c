#pragma once

#include "engine/scene/Behaviour.h"

class Image;

/// A player's picture on screen: the default one until a fetched one is set.
class UIUserImage : public Behaviour {
    Q_OBJECT

public:
    enum class PlatformType { Google, Facebook, Bot, Default };
    /// The name under which the picture queue knows the platform.
    static QString nameOf(PlatformType platform);

    WIRED(Image*, m_UserIcon);

    /// None is ignored.
    void setPicture(const Sprite& picture);
    /// A callback for the picture queue that sets the picture, unless the frame is gone or was reset for another
    /// player meanwhile.
    std::function<void(const Sprite&)> receiver();
    void ResetUserImage();
    bool HasPicture() const { return m_HasPicture; }

private:
    void onCreate() override { takeDefault(); }
    void takeDefault();

    std::optional<Sprite> m_DefaultSprite;
    bool m_HasPicture = false;
    int m_resets = 0;
};
