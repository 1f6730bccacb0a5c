#pragma once

#include "engine/Engine.h"

class Image;

/// Hands out portraits at random, and repeats none until all have been used.
class AvatarAssetConfig : public Behaviour {
    Q_OBJECT

public:
    using OnPicture = std::function<void(const Sprite&)>;
    using OnPictures = std::function<void(const List<Sprite>&)>;
    using OnError = std::function<void(const QString&)>;

    WIRED(List<Sprite>, m_AvatarSprite);

    /// These answer in a later frame, from a task of `host`. Either callback may be empty.
    void GetRandomAvatar(Behaviour& host, OnPicture onPicture, OnError onError = {});
    void GetRandomAvatar(Behaviour& host, int count, OnPictures onPictures, OnError onError = {});
    /// Starts over when none is free. There must be a picture.
    int RandomAvatarIndex();

private:
    bool hasPictures(const OnError& onError) const;
    static Task deliver(Ref<AvatarAssetConfig> config, int count, OnPictures onPictures);

    List<int> m_UsedAvatarIndex;
};

/// Fills some images from a configuration, to try it by hand.
class AvatarTest : public Behaviour {
    Q_OBJECT

public:
    WIRED(List<Image*>, m_AvatarList);
    WIRED(AvatarAssetConfig*, m_Config);

    /// With one request for each image.
    Q_INVOKABLE void InitOne();
    /// With one request for all.
    Q_INVOKABLE void Init02();
};
