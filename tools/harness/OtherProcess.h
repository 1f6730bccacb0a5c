#pragma once

#include "engine/base/Callbacks.h"

#include <QProcess>
#include <QTemporaryDir>

class Journey;

/// The app in a bingo-drive process, stepped frame by frame with the journey that launched it.
/// A command that fails there, or a problem logged there, throws here.
class OtherProcess {
public:
    OtherProcess(Journey& journey, const QString& dataDir, const QStringList& arguments, Action whileWaiting);
    ~OtherProcess();

    void wait(const QString& name, double patience = 30);
    void tap(const QString& name, double patience = 30);
    bool has(const QString& name);
    QString text(const QString& name);
    /// Any line that bingo-drive reads and that takes no time; gives what it printed.
    QString run(const QString& line);

    /// For the journey: steps the app to this time on its clock.
    void catchUp(double uptime);

    /// Ends the app as a closed window does.
    void quit();
    /// Ends it as a flat battery does.
    void kill();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

private:
    QString readLine();

    Journey& m_journey;
    Action m_whileWaiting;
    QTemporaryDir m_folder;
    QProcess m_process;
    double m_uptime;
};
