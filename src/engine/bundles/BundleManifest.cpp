/*
 * Wraps the manifest's table of bundles and answers questions about hashes, dependencies and
 * variants by looking into it.
 */
#include "engine/bundles/BundleManifest.h"

std::optional<BundleManifest> BundleManifest::from(const Value& data)
{
    const std::optional<Dict> bundles = data.get("bundles").tryDict();
    if (!bundles)
        return std::nullopt;
    BundleManifest manifest;
    manifest.m_bundles = *bundles;
    return manifest;
}

QString BundleManifest::hashOf(const QString& bundleName) const
{
    return m_bundles.get(bundleName).get("hash").text();
}

List<QString> BundleManifest::allDependencies(const QString& bundleName) const
{
    List<QString> reached{bundleName};
    // The list is both result and work queue, so it grows while it is walked. With A needing B and
    // C, and C needing A, it becomes A, B, C; A is not added again, which ends the cycle, and is
    // dropped at the end.
    for (int next = 0; next < reached.count(); ++next) {
        const Array direct = m_bundles.get(reached[next]).get("dependencies").tryArray().value_or(Array());
        for (const Value& name : direct) {
            if (!reached.contains(name.text()))
                reached.push_back(name.text());
        }
    }
    reached.removeAt(0);
    return reached;
}

List<QString> BundleManifest::bundlesWithVariant() const
{
    List<QString> names = m_bundles.keys();
    names.removeIf([](const QString& name) { return !name.contains('.'); });
    return names;
}
