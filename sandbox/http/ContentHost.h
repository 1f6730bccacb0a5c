// Serves the files of the folder "content" beside the program.
#pragma once

#include "sandbox/http/HttpServer.h"

namespace sandbox {

class Sandbox;

/// Reached as `sandbox.service<ContentHost>()`.
class ContentHost {
public:
    explicit ContentHost(Sandbox& sandbox);

    const QString& folder() const { return m_folder; }
    void setFolder(const QString& folder) { m_folder = folder; }
    /// Serves `bytes` at `path` in place of any file there.
    void put(const QString& path, const QByteArray& bytes) { m_overrides.insert(path, bytes); }

    /// Status 404 for anything but a file that really lies inside the folder.
    HttpResponse read(const QString& path) const;

private:
    QString m_folder;
    QMap<QString, QByteArray> m_overrides;
};

} // namespace sandbox
