#pragma once

#include "core/diagnostics/LogFile.h"
#include "core/diagnostics/QAGUI.h"
#include "engine/scene/Behaviour.h"

class SocialStatusEvent;

/// Hears everything that is logged. It keeps the exceptions for the support mail, writes and uploads a log file on the
/// devices that the backend names, and feeds the testers' console. There is one for the whole run.
class QAManager : public Behaviour {
    Q_OBJECT

public:
    static inline Ref<QAManager> instance;

    WIRED(bool, m_EnableLog) = true;
    WIRED(Log::Level, m_AllowLogType) = Log::Level::Message;
    /// Shows the console to every player, not only to test players.
    WIRED(bool, showQAGUI) = false;
    /// The selected backend environment.
    int Env = 0;
    QAGUI m_QAGUI;

    /// The end of the recorded exceptions, or "no exception".
    static QString GetExceptionLog();
    /// Signs the player out and starts over, unless that environment is selected already.
    void SwitchEnv(int environment);
    static int CurrentEnvIndex();
    QString GetFPS() const;
    /// Ends the writing of a test player's messages.
    void StopLog() { m_LogToFile = false; }
    void DeleteLog() { m_File.remove(); }
    void UploadLogMessages();

private:
    static constexpr float k_UploadPeriod = 5;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    void onStatus(const SocialStatusEvent& event);
    void onLogin();
    void HandleLog(const Log::Entry& entry);

    LogFile m_File;
    Ref<QQuickItem> m_Console;
    bool m_LogToFile = true;
    bool m_EnableUpload = false;
    bool TestUser = false;
    float deltaTime = 0;
    float m_TimeInterval = k_UploadPeriod;
};
