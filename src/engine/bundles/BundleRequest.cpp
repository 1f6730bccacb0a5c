/*
 * Settles at creation whether a bundle comes from local bytes or a download, then builds it in
 * finish. Local bytes leave the request done at once; otherwise the caller waits for the download.
 */
#include "engine/bundles/BundleRequest.h"

#include "engine/base/Files.h"
#include "engine/bundles/Bundle.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleFormat.h"

BundleRequest BundleRequest::fromHost(const QString& url, const QString& name, const QString& hash)
{
    BundleRequest request;
    request.m_name = name;
    request.m_hash = hash;
    if (!hash.isEmpty())
        request.m_localCopy = BundleCache::read(name, hash);
    if (!request.m_localCopy)
        request.m_download = WebRequest::get(url);
    return request;
}

BundleRequest BundleRequest::fromFile(const QString& path)
{
    BundleRequest request;
    request.m_localCopy = Files::read(path);
    return request;
}

BundleRequest::Outcome BundleRequest::finish()
{
    if (m_localCopy)
        return {Bundle::fromBytes(*std::exchange(m_localCopy, {}))};
    // Both sources are moved out, so finish works only once. With neither, the file could not be
    // read.
    const WebRequest download = std::exchange(m_download, {});
    if (!download)
        return {.error = "Cannot read the file"};
    if (!download.succeeded())
        return {.error = download.error()};

    const QByteArray zip = download.body();
    if (!m_hash.isEmpty() && BundleFormat::hashOf(zip) != m_hash)
        return {.error = "The content does not match the manifest's hash"};
    const std::shared_ptr<Bundle> bundle = Bundle::fromBytes(zip);
    // Only content that opened as a bundle is cached. Its hash was compared above, so a later
    // request with the same hash finds it under that name.
    if (bundle && !m_hash.isEmpty())
        BundleCache::store(m_name, zip);
    return {bundle};
}
