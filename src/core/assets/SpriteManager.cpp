/*
 * Finds pictures by bundle, child name and language, loading each sprite bundle through
 * `AssetManager` and keeping its template for later requests. Sign-in and language changes update
 * `gameLanguage`, which is read when a picture is looked up.
 */
#include "core/assets/SpriteManager.h"

#include "core/assets/AssetManager.h"
#include "core/assets/SpritesData.h"
#include "core/events/AccountEvents.h"
#include "core/events/CoreEvents.h"
#include "core/localization/Localization.h"
#include "engine/widgets/Image.h"

REGISTER_QML_TYPE(SpriteManager)

void SpriteManager::onStart()
{
    if (!instance)
        instance = Scene::findAnywhere<SpriteManager>();
    Events::instance().AddListener<SocialLoginEvent>(this, &SpriteManager::InitGameLanguage);
    Events::instance().AddListener<UILanguageUpdate>(this, &SpriteManager::InitGameLanguage);
}

// Folds some languages into another for pictures only; `CurrentLanguage` stays as it is. French,
// for example, gets the English pictures.
void SpriteManager::InitGameLanguage()
{
    using enum eLocalizationLanguages;
    switch (const eLocalizationLanguages current = Localization::instance().CurrentLanguage) {
    case French:
    case Italian: gameLanguage = English; break;
    case PortuguesePT: gameLanguage = Portuguese; break;
    default: gameLanguage = current;
    }
}

void SpriteManager::GetSprite(SpriteAssetBundleType kind, const QString& childName,
                              std::function<void(const Sprite&)> onSprite)
{
    const auto slot = static_cast<std::size_t>(kind);
    // Serves both the kept template and a fresh load. It copies `childName`, whose reference may
    // be gone by the time a load ends. A missing child, missing `SpritesData` or missing picture
    // all end in the one warning.
    const auto answer = [=, this](const Template& sprites) {
        AssetList.at(slot) = sprites;
        const QQuickItem* child = Scene::findChild(sprites.prototype(), childName);
        const SpritesData* pictures = child ? Scene::find<SpritesData>(child) : nullptr;
        if (const Sprite sprite = pictures ? pictures->GetSprite(gameLanguage) : Sprite())
            onSprite(sprite);
        else
            Log::warning("The bundle " + sprites.name() + " has no picture \"" + childName + "\" for this language");
    };
    if (AssetList.at(slot))
        return answer(AssetList.at(slot));

    // Indexed by the enum's value, as is `AssetList`, so order and count must agree in all three:
    // `btnicon_asset` is 1 and picks the second name.
    constexpr std::array k_BundleNames{"game_asset", "btnicon_asset", "mission_asset"};
    // The empty last argument selects the overload that waits for the manifest.
    startTask(AssetManager::instance->GetAssetBundleByName(k_BundleNames[slot], k_BundleNames[slot], answer, {}));
}

void SpriteManager::GetSprite(Image* image, SpriteAssetBundleType kind, const QString& childName, Action onShown)
{
    // The image may be destroyed during the load, so it is held by `Ref` and tested before use.
    GetSprite(kind, childName, [target = Ref(image), onShown = std::move(onShown)](const Sprite& sprite) {
        if (!target)
            return;
        target->setSprite(sprite);
        if (onShown)
            onShown();
    });
}

#include "moc_SpriteManager.cpp"
