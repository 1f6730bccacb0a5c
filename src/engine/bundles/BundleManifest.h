#pragma once

#include "engine/base/Value.h"

/// What the content host offers: each bundle's content hash and dependencies.
class BundleManifest {
public:
    /// Nothing when `data` is not a manifest.
    static std::optional<BundleManifest> from(const Value& data);

    /// 32 hexadecimal digits, or empty for a bundle that is not listed.
    QString hashOf(const QString& bundleName) const;
    /// Direct and indirect ones, each once.
    List<QString> allDependencies(const QString& bundleName) const;
    /// The bundles whose name is a base name, a dot and a variant, in the manifest's order.
    List<QString> bundlesWithVariant() const;

private:
    Dict m_bundles;
};
