#pragma once

#include "engine/scene/Behaviour.h"
#include "integrations/analytics/ActionEventData.h"
#include "platform/Analytics.h"

/// One recorded action. The fields are named after their keys in the stream.
struct UserActionEvent {
    /// One line of JSON.
    QByteArray toLine() const;

    QString id;
    QString action_id;
    QString action_type;
    QString action_name;
    QString user_id;
    QString utc_time;
    QString device_id;
    QString app_version;
    QString platform;
};

/// Records user actions and sends them to the delivery stream. The first one created stays across scene loads.
class AmazonManager : public Behaviour {
    Q_OBJECT

public:
    static Ref<AmazonManager> Instance() { return _instance; }

    /// The path of the action table. Without one, nothing is recorded.
    WIRED(QString, actionFile);
    /// The backend's switch. While it is off, records wait in memory.
    bool phpKinesisFlag = false;

    /// Records the action, if the table has an active row for the key.
    void SendEvent(const QString& actionKey);
    const ::ActionEventData& ActionEventData();

private:
    static constexpr int batchSize = 1;

    void onCreate() override;
    static UserActionEvent CreateRecord(const ActionEventVo& row);
    void PutRecords();
    Firehose::Client& FirehoseClient();

    static inline Ref<AmazonManager> _instance;
    List<UserActionEvent> _rawRecords;
    std::optional<::ActionEventData> m_ActionEventData;
    std::unique_ptr<Firehose::Client> m_FirehoseClient;
};
