#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Value.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"

#include <QHash>

class ZipReader;

/// Downloaded content: a zip of pictures, sounds and an index of named assets (see docs/bundles.md). It holds no code;
/// an asset dresses a built-in template. Nothing is decoded until an asset that needs it is loaded.
class Bundle {
public:
    /// Null when it is not a sound bundle.
    static std::shared_ptr<Bundle> fromBytes(const QByteArray& zip);
    static std::shared_ptr<Bundle> fromFile(const QString& path);

    Bundle(std::unique_ptr<ZipReader> archive, const Dict& assets);
    ~Bundle();

    /// Asset names match in any letter case. None when there is no such asset; one that is damaged, or needs a template
    /// that this version of the app lacks, is also logged.
    Template loadTemplate(const QString& assetName);
    /// An asset of plain data, or null.
    Value loadData(const QString& assetName) const;

    /// Frees the archive; nothing more can be loaded. What was loaded lives for as long as somebody holds it.
    void unload();

private:
    using Media = List<std::variant<Sprite, AudioClip>>;

    const Dict::Entry* findAsset(const QString& assetName) const;
    Template makeTemplate(const Dict::Entry& asset);
    QVariantMap propertiesOf(const Dict& table, Media& used);
    QVariant propertyOf(const Value& value, Media& used);
    template <class Medium> QString idOf(const QString& path, QHash<QString, Medium>& decoded, Media& used);

    std::unique_ptr<ZipReader> m_archive;
    Dict m_assets;
    QHash<QString, Template> m_templates;
    QHash<QString, Sprite> m_sprites;
    QHash<QString, AudioClip> m_clips;
};
