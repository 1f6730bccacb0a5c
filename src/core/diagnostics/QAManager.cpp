#include "core/diagnostics/QAManager.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/AccountEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/app/Config.h"
#include "engine/time/Time.h"
#include "platform/FacebookSettings.h"

#include <QFile>
#include <QThread>

REGISTER_QML_TYPE(QAManager)

namespace {

constexpr qint64 k_QuotedExceptionBytes = 5000;
/// The marker, its line end and a few stray characters are not worth a request.
constexpr qsizetype k_LongestIdleLog = 20;

QString LogPath()
{
    return Config::current().dataPath("log.txt");
}

void recordException(const Log::Entry& entry)
{
    const QString time = QLocale::c().toString(Time::utcNow(), u"M/d/yyyy h:mm:ss AP");
    QFile file(LogPath());
    if (file.open(QIODevice::Append))
        file.write((entry.text + '\n' + entry.trace + '\n' + time + '\n' + QString(30, '-') + "\n\n").toUtf8());
}

void logEverything()
{
    Log::setEnabled(true);
    Log::setFilter(Log::Level::Message);
}

bool listsThisDevice(const Value& deviceIds)
{
    const QString thisDevice = Storage::DeviceID();
    return std::ranges::any_of(deviceIds.tryArray().value_or(Array()),
                               [&](const Value& id) { return id.text() == thisDevice; });
}

} // namespace

void QAManager::onCreate()
{
    // A reloaded scene brings a second manager; the first one stays, with what the backend has told it.
    if (instance) {
        setEnabled(false);
        destroyObject();
        return;
    }
    instance = this;
    Scene::keepAcrossLoads(item());
    Log::setEnabled(m_EnableLog);
    Log::setFilter(m_AllowLogType);
}

void QAManager::onEnable()
{
    Log::addListener(this, [this](const Log::Entry& entry) {
        if (QThread::currentThread() == thread())
            HandleLog(entry);
        else
            QMetaObject::invokeMethod(this, std::bind_front(&QAManager::HandleLog, this, entry), Qt::QueuedConnection);
    });
}

void QAManager::onDisable()
{
    Log::removeListeners(this);
}

void QAManager::onStart()
{
    Env = CurrentEnvIndex();
    Events::instance().AddListener<SocialLoginEvent>(this, &QAManager::onLogin);
    Events::instance().AddListener(this, &QAManager::onStatus);
}

void QAManager::onFrame()
{
    deltaTime += (Time::delta() - deltaTime) * 0.1f;
    m_QAGUI.UpdateQueuedLogs();
    if ((TestUser || showQAGUI) && !m_Console)
        m_Console = Template::find("qa_console").instantiate(item());

    if (!m_EnableUpload)
        return;
    m_TimeInterval -= Time::delta();
    if (m_TimeInterval <= 0) {
        m_TimeInterval = k_UploadPeriod;
        UploadLogMessages();
    }
}

void QAManager::onStatus(const SocialStatusEvent& event)
{
    if (listsThisDevice(event.param.get("track_device_id"))) {
        m_EnableUpload = true;
        m_EnableLog = true;
        logEverything();
    }
    Log::message(Storage::DeviceID());
    if (!m_EnableUpload)
        DeleteLog();
}

void QAManager::onLogin()
{
    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    if (player && player->IsTestUser()) {
        TestUser = true;
        logEverything();
    }
}

void QAManager::HandleLog(const Log::Entry& entry)
{
    const bool isException = entry.level == Log::Level::Exception;
    if (TestUser && m_LogToFile)
        m_File.write(entry.text + entry.trace + '\n');
    if (isException)
        recordException(entry);
    if (m_EnableUpload && entry.level != Log::Level::Warning)
        m_File.write(isException ? entry.text + '\n' + entry.trace + '\n' : entry.text);
    m_QAGUI.HandleLogThreaded(entry.text, entry.trace, entry.level);
}

void QAManager::UploadLogMessages()
{
    const LogFile::Batch batch = m_File.unsent();
    if (!SocialEngine::hasBackend() || batch.text.size() <= k_LongestIdleLog)
        return;
    const auto onReply = [this, end = batch.end](const Dict& reply) {
        if (reply.get("status").text() == "ok")
            m_File.markSent(end);
    };
    SocialEngine::backend().callAPI("track_mobile_log.php", {}, {{"track_log", batch.text}}, guarded(this, onReply));
}

QString QAManager::GetExceptionLog()
{
    QFile file(LogPath());
    if (!file.open(QIODevice::ReadOnly))
        return "no exception";
    file.seek(std::max<qint64>(0, file.size() - k_QuotedExceptionBytes));
    return QString::fromUtf8(file.readAll());
}

void QAManager::SwitchEnv(int environment)
{
    Log::message("SwitchEnv: " + QString::number(environment));
    if (environment == Env)
        return;
    Env = environment;
    FacebookSettings::SelectedAppIndex = environment;
    if (SocialEngine::hasBackend()) {
        SocialEngine::backend().ChangeAppID();
        SocialEngine::backend().OnLogout({});
    }
}

int QAManager::CurrentEnvIndex()
{
    return FacebookSettings::SelectedAppIndex;
}

QString QAManager::GetFPS() const
{
    return Utils::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
}

#include "moc_QAManager.cpp"
