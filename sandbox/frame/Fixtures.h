// The numbers behind the sandbox's rules: the JSON files of sandbox/fixtures/, named without ".json".
#pragma once

#include "sandbox/frame/Json.h"

#include <map>

namespace sandbox {

/// Read a fixture where it is used rather than keeping parts of it, so that a test's patch takes effect at once.
class Fixtures {
public:
    explicit Fixtures(QString folder) : m_folder(std::move(folder)) {}

    /// Throws when the file is missing or is not JSON.
    const Json& get(const QString& name) { return edit(name); }

    /// For tests: this sandbox's copy in memory.
    Json& edit(const QString& name);
    /// For tests: a JSON merge patch, in which objects merge, other values replace and null removes.
    void patch(const QString& name, const QString& mergePatch);

private:
    QString m_folder;
    std::map<QString, Json> m_loaded;
};

} // namespace sandbox
