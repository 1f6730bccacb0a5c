// What the packer and the app agree on; docs/bundles.md describes the format.
#pragma once

#include "engine/base/Sha256.h"

#include <QString>

namespace BundleFormat {

constexpr auto k_IndexFile = "index.json";
/// The asset that holds the manifest, in the bundle that is named after the platform.
constexpr auto k_ManifestAsset = "AssetBundleManifest";

/// The first 128 bits of the file's SHA-256, in hexadecimal.
inline QString hashOf(const QByteArray& zip)
{
    return QString::fromLatin1(sha256(zip).first(16).toHex());
}

} // namespace BundleFormat
