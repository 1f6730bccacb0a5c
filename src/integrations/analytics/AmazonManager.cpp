/*
 * Turns action keys into JSON lines and sends them to a Firehose delivery stream. SendEvent looks
 * the key up in the action table, queues a record, and hands the queue to PutRecords once the
 * backend's switch is on. The table and the client are both made at first use and then kept.
 */
#include "integrations/analytics/AmazonManager.h"

#include "core/diagnostics/QA.h"
#include "core/storage/Storage.h"
#include "engine/app/Config.h"

#include <QFile>
#include <QLocale>

REGISTER_QML_TYPE(AmazonManager)

namespace {

QString setting(const QString& name)
{
    return Config::current().value("kinesis." + name).text();
}

void logResults(const List<Firehose::RecordResult>& results)
{
    QStringList lines;
    for (const auto& result : results)
        lines.append(result.recordId + ' ' + result.errorCode + ' ' + result.errorMessage);
    QA::Log(lines.join('\n'));
    QA::Log("Record Formatted");
}

} // namespace

QByteArray UserActionEvent::toLine() const
{
    const Dict record{{"id", id},
                      {"action_id", action_id},
                      {"action_type", action_type},
                      {"action_name", action_name},
                      {"user_id", user_id},
                      {"utc_time", utc_time},
                      {"device_id", device_id},
                      {"app_version", app_version},
                      {"platform", platform}};
    return Value(record).toJson() + '\n';
}

void AmazonManager::onCreate()
{
    // A later scene may bring its own copy; it removes itself, so the first one keeps its queue
    // and client.
    if (_instance) {
        destroyObject();
        return;
    }
    _instance = this;
    Scene::keepAcrossLoads(item());
}

const ActionEventData& AmazonManager::ActionEventData()
{
    if (!m_ActionEventData) {
        QFile file(actionFile);
        // A missing or unreadable file yields an empty table, which is kept too, so the file isn't
        // tried again.
        m_ActionEventData.emplace(file.exists() && file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                                                  : QString());
    }
    return *m_ActionEventData;
}

void AmazonManager::SendEvent(const QString& actionKey)
{
    const ActionEventVo* row = ActionEventData().GetEventData(actionKey);
    if (!row || !row->IsActive)
        return;
    _rawRecords.push_back(CreateRecord(*row));
    // A batch that fails is lost, and is no concern of whoever caused the record.
    if (phpKinesisFlag && _rawRecords.count() >= batchSize)
        shielded([this] { PutRecords(); });
}

UserActionEvent AmazonManager::CreateRecord(const ActionEventVo& row)
{
    const Storage& storage = Storage::GetInstance();
    // The C locale keeps the digits and separators of the time the same on devices of any
    // language.
    return {.action_type = row.ActionType,
            .action_name = row.ActionName,
            .user_id = storage.UserID(),
            .utc_time = QLocale::c().toString(storage.ServerDateTime(), "yyyy/MM/dd HH:mm:ss"),
            .device_id = Storage::DeviceID(),
            .app_version = Storage::AppVersionNumber(),
            .platform = nameOf(Storage::Platform())};
}

void AmazonManager::PutRecords()
{
    List<QByteArray> batch;
    // The queue is emptied before sending, so a batch that fails isn't sent again with the next.
    for (const UserActionEvent& record : std::exchange(_rawRecords, {})) {
        batch.push_back(record.toLine());
        QA::Log("#Amazon# Record To be Sent:" + QString::fromUtf8(batch.back()));
    }
    FirehoseClient().putRecordBatch(setting("deliveryStreamName"), batch, logResults);
}

Firehose::Client& AmazonManager::FirehoseClient()
{
    if (!m_FirehoseClient)
        m_FirehoseClient =
            Platform::get<Firehose>().connect({setting("identityPoolId"), setting("region"), setting("region")});
    return *m_FirehoseClient;
}

#include "moc_AmazonManager.cpp"
