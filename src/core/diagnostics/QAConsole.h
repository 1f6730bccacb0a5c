#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"

/// Drives the testers' row of buttons and their console window, qa_console.qml.
class QAConsole : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(QStringList environments MEMBER m_Envs CONSTANT)
    Q_PROPERTY(int environment READ environment NOTIFY statusChanged)
    Q_PROPERTY(QString fps READ fps NOTIFY statusChanged)
    /// What the list shows: maps of "text", "color" and, when collapsed, "count".
    Q_PROPERTY(QVariantList rows MEMBER m_rows NOTIFY rowsChanged)
    /// The rows are kept up to date only while this is set.
    Q_PROPERTY(bool showsRows MEMBER m_showsRows)

public:
    int environment() const;
    QString fps() const;

    Q_INVOKABLE void switchEnvironment(int environment);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void setCollapsed(bool collapsed);
    /// `level` is a `Log::Level`.
    Q_INVOKABLE bool showsLevel(int level) const;
    Q_INVOKABLE void setShowsLevel(int level, bool shown);

signals:
    void statusChanged();
    void rowsChanged();

private:
    void onFrame() override;
    void rebuildRows();

    QStringList m_Envs{"Product", "Staging", "QA"};
    std::map<Log::Level, bool> logTypeFilters{{Log::Level::Error, true},
                                              {Log::Level::Assertion, true},
                                              {Log::Level::Warning, false},
                                              {Log::Level::Message, true},
                                              {Log::Level::Exception, true}};
    bool isCollapsed = false;
    bool m_showsRows = false;
    QVariantList m_rows;
    qint64 m_shownRevision = -1;
};
