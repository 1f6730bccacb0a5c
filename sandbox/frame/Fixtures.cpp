/*
 * Loads a fixture from disk on first use and serves the same parsed copy from then on, so edits
 * and patches stay in memory.
 */
#include "sandbox/frame/Fixtures.h"

#include "sandbox/frame/Failure.h"

#include <QFile>

namespace sandbox {

Json& Fixtures::edit(const QString& name)
{
    if (const auto loaded = m_loaded.find(name); loaded != m_loaded.end())
        return loaded->second;

    QFile file(m_folder + '/' + name + ".json");
    if (!file.open(QIODevice::ReadOnly))
        fail(QString("cannot read the fixture %1: %2").arg(file.fileName(), file.errorString()));
    try {
        return m_loaded.emplace(name, Json::parse(file.readAll().toStdString())).first->second;
    } catch (const Json::exception& error) {
        fail(QString("the fixture %1 is not JSON: %2").arg(name, error.what()));
    }
}

void Fixtures::patch(const QString& name, const QString& mergePatch)
{
    // Text that is not JSON throws the library's parse error here, and the fixture stays as it
    // was.
    edit(name).merge_patch(Json::parse(mergePatch.toStdString()));
}

} // namespace sandbox
