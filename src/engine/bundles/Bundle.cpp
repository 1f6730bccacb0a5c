/*
 * Opens a zip, reads its JSON index and turns the assets listed there into variants of built-in
 * templates or into plain data. Loading a template finds its index entry, converts the entry's
 * properties and decodes the pictures and sounds they name, which reach the template as ids.
 * Finished templates and decoded media are kept in hashes, so assets that share a file decode it
 * once. After unloading, the asset table is empty, which ends each lookup before the released
 * archive could be touched.
 */
#include "engine/bundles/Bundle.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/bundles/ZipReader.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

/// A dotted name would reach past the root item, to whatever its properties refer to.
void checkPropertyNames(const Dict& properties)
{
    // The whole name must match: "color" passes, while "anchors.fill" fails on its dot and "Color"
    // on its capital.
    static const QRegularExpression plainName(QRegularExpression::anchoredPattern("[a-z]\\w*"));
    for (const auto& [name, value] : properties) {
        if (!plainName.match(name).hasMatch())
            throw Error("\"" + name + "\" is not the name of a property");
    }
}

} // namespace

std::shared_ptr<Bundle> Bundle::fromBytes(const QByteArray& zip)
{
    std::unique_ptr<ZipReader> archive = ZipReader::open(zip);
    if (!archive)
        return nullptr;
    // An index that is absent is parsed as empty text, which is not JSON, and so ends as a null
    // Value like a malformed one.
    const auto index = Value::fromJson(archive->read(BundleFormat::k_IndexFile).value_or(QByteArray()));
    const std::optional<Dict> assets = index.value_or(Value()).get("assets").tryDict();
    return assets ? std::make_shared<Bundle>(std::move(archive), *assets) : nullptr;
}

std::shared_ptr<Bundle> Bundle::fromFile(const QString& path)
{
    return fromBytes(Files::read(path).value_or(QByteArray()));
}

Bundle::Bundle(std::unique_ptr<ZipReader> archive, const Dict& assets) : m_archive(std::move(archive)), m_assets(assets)
{
}

// Defined here because the header only declares ZipReader, and unique_ptr needs the complete type
// to delete it.
Bundle::~Bundle() = default;

Template Bundle::loadTemplate(const QString& assetName)
{
    const Dict::Entry* asset = findAsset(assetName);
    if (!asset)
        return {};
    try {
        // The key is the index's own spelling, so "Coin" and "coin" share one template. A failure
        // stores nothing: the lookup below then gives an empty Template, and the next call tries
        // again.
        if (!m_templates.contains(asset->key))
            m_templates.insert(asset->key, makeTemplate(*asset));
    } catch (const Error& error) {
        Log::error("The bundled asset \"" + assetName + "\" cannot be used: " + error.what());
    }
    return m_templates.value(asset->key);
}

Value Bundle::loadData(const QString& assetName) const
{
    const Dict::Entry* asset = findAsset(assetName);
    return asset ? asset->value.get("data") : Value();
}

void Bundle::unload()
{
    m_assets = Dict();
    m_templates.clear();
    m_sprites.clear();
    m_clips.clear();
    m_archive.reset();
}

const Dict::Entry* Bundle::findAsset(const QString& assetName) const
{
    const auto* found = std::ranges::find_if(
        m_assets, [&](const Dict::Entry& asset) { return asset.key.compare(assetName, Qt::CaseInsensitive) == 0; });
    return found == m_assets.end() ? nullptr : found;
}

Template Bundle::makeTemplate(const Dict::Entry& asset)
{
    const QString baseName = asset.value.get("template").text();
    const Template base = Template::find(baseName);
    if (!base)
        throw Error("there is no template \"" + baseName + '"');

    const Dict given = asset.value.get("properties").tryDict().value_or(Dict());
    checkPropertyNames(given);
    Media used;
    // This stays a statement of its own because it fills the media list, which must be complete
    // before the next line moves it away.
    const QVariantMap properties = propertiesOf(given, used);
    return base.variant(asset.key, properties, std::move(used));
}

QVariantMap Bundle::propertiesOf(const Dict& table, Media& used)
{
    QVariantMap properties;
    for (const auto& [name, value] : table)
        properties.insert(name, propertyOf(value, used));
    return properties;
}

QVariant Bundle::propertyOf(const Value& value, Media& used)
{
    if (const std::optional<Dict> table = value.tryDict()) {
        // Only a table with this single key is a reference: {"picture": "a.png"} becomes an id,
        // but with a second key beside it the table is converted as an ordinary map.
        if (table->count() == 1 && table->get("picture").isText())
            return idOf(table->get("picture").text(), m_sprites, used);
        if (table->count() == 1 && table->get("sound").isText())
            return idOf(table->get("sound").text(), m_clips, used);
        return propertiesOf(*table, used);
    }
    if (const std::optional<Array> items = value.tryArray()) {
        QVariantList list;
        for (const Value& item : *items)
            list.append(propertyOf(item, used));
        return list;
    }
    if (value.isBool())
        return value.toBool();
    if (value.isInteger() || value.isReal())
        return value.toDouble();
    return value.isNull() ? QVariant() : value.text();
}

template <class Medium> QString Bundle::idOf(const QString& path, QHash<QString, Medium>& decoded, Media& used)
{
    // The reference stays valid because nothing else is inserted before its last use. A file that
    // fails leaves an empty entry, which the next request reads again.
    Medium& medium = decoded[path];
    if (!medium)
        medium = Medium::fromBytes(m_archive->read(path).value_or(QByteArray()), QFileInfo(path).completeBaseName());
    if (!medium)
        throw Error("the file \"" + path + "\" is missing or damaged");
    // The property carries only the id, so the medium itself is collected to travel with the
    // template.
    used.push_back(medium);
    return medium.id();
}
