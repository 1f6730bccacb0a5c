#pragma once

#include "engine/web/WebRequest.h"

class Bundle;

/// Gets one bundle: from the app's package, from the cache or from the content host.
class BundleRequest {
public:
    /// With a `hash`, a cached copy is taken without a download, and a download must match it and is then cached.
    static BundleRequest fromHost(const QString& url, const QString& name, const QString& hash);
    static BundleRequest fromFile(const QString& path);

    struct Outcome {
        /// Null on an error, and when what arrived is not a bundle.
        std::shared_ptr<Bundle> bundle;
        QString error;
    };

    bool isDone() const { return !m_download || m_download.isDone(); }
    float progress() const { return m_download ? m_download.progress() : 1; }
    /// Call it once, when the request is done.
    Outcome finish();

private:
    QString m_name;
    QString m_hash;
    WebRequest m_download;
    std::optional<QByteArray> m_localCopy;
};
