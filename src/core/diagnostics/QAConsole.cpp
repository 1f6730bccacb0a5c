#include "core/diagnostics/QAConsole.h"

#include "core/diagnostics/QAManager.h"

#include <QColor>

REGISTER_QML_TYPE(QAConsole)

namespace {

/// A failure in every frame repeats thousands of times; the collapsed list tells how often.
constexpr int k_MostRepeatsListed = 100;

QColor colorOf(Log::Level level)
{
    switch (level) {
    case Log::Level::Error:
    case Log::Level::Exception: return Qt::red;
    case Log::Level::Warning: return {255, 235, 4};
    default: return Qt::white;
    }
}

} // namespace

int QAConsole::environment() const
{
    return QAManager::instance ? QAManager::instance->Env : 0;
}

QString QAConsole::fps() const
{
    return QAManager::instance ? QAManager::instance->GetFPS() : QString();
}

void QAConsole::switchEnvironment(int environment)
{
    QAManager::instance->SwitchEnv(environment);
}

void QAConsole::clear()
{
    QAManager::instance->m_QAGUI.Clear();
}

void QAConsole::setCollapsed(bool collapsed)
{
    isCollapsed = collapsed;
    rebuildRows();
}

bool QAConsole::showsLevel(int level) const
{
    return logTypeFilters.at(static_cast<Log::Level>(level));
}

void QAConsole::setShowsLevel(int level, bool shown)
{
    logTypeFilters.at(static_cast<Log::Level>(level)) = shown;
    rebuildRows();
}

void QAConsole::onFrame()
{
    emit statusChanged();
    if (m_showsRows && m_shownRevision != QAManager::instance->m_QAGUI.revision())
        rebuildRows();
}

void QAConsole::rebuildRows()
{
    const QAGUI& console = QAManager::instance->m_QAGUI;
    m_shownRevision = console.revision();
    m_rows.clear();
    for (const QAGUI::Line& line : console.lines()) {
        if (!logTypeFilters.at(line.type))
            continue;
        const QVariantMap row{{"text", line.shownMessage()},
                              {"color", colorOf(line.type)},
                              {"count", isCollapsed ? QString::number(line.count) : QString()}};
        m_rows.insert(m_rows.size(), isCollapsed ? 1 : std::min(line.count, k_MostRepeatsListed), row);
    }
    emit rowsChanged();
}

#include "moc_QAConsole.cpp"
