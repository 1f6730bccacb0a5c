#pragma once

#include "core/localization/Languages.h"
#include "engine/Engine.h"

class Image;

/// A member's name is that of a bundle, and of the template inside it.
enum class SpriteAssetBundleType { game_asset, btnicon_asset, mission_asset };

/// Hands out the pictures of the sprite bundles in the game's language. When a bundle cannot be had, or lacks the
/// picture, nothing is called.
class SpriteManager : public Behaviour {
    Q_OBJECT
public:
    static inline Ref<SpriteManager> instance;
    static SpriteManager* GetInstance() { return instance; }

    eLocalizationLanguages gameLanguage = eLocalizationLanguages::Portuguese;

    /// At once when the bundle is loaded already. Pass `onSprite` `guarded` if it captures something that may die.
    void GetSprite(SpriteAssetBundleType kind, const QString& childName, std::function<void(const Sprite&)> onSprite);
    /// Shows the picture on `image` and then calls `onShown`, unless the image has gone.
    void GetSprite(Image* image, SpriteAssetBundleType kind, const QString& childName, Action onShown);
    void InitGameLanguage();

protected:
    void onStart() override;

private:
    std::array<Template, 3> AssetList;
};
