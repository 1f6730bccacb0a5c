// The help desk on the phone: the player writes to the support team, which answers by e-mail.
#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Behaviour.h"
#include "platform/Platform.h"

#include <QStringList>

#include <functional>

/// The numbers are those that the desk reports.
enum class SupportDeskStatus { NotInitialised = 0, InProgress = 1, Initialised = 2, Failed = 3 };
/// Who the desk takes the player for: someone known only by the name and address of each ticket, or a signed token.
enum class SupportIdentityType { Anonymous, Jwt };

/// One ticket.
struct SupportRequest {
    /// Filled only for an anonymous requester.
    QString requesterName;
    QString requesterEmail;
    QString subject;
    QString body;
    QStringList tags;
};

/// How the desk took a ticket.
struct SupportResponse {
    bool IsError = false;
    /// Why it was refused, and the HTTP status if one came back.
    QString reason;
    std::optional<int> status;
    /// What the desk made of the ticket: its id, status and the rest.
    Value result;
};

/// Where the desk is and who the app is to it.
struct SupportDeskSettings {
    QString deskUrl;
    QString applicationId;
    QString clientId;
};

/// The phone's side of the desk.
class SupportDeskService {
public:
    using Completion = std::function<void(const SupportResponse&)>;

    virtual ~SupportDeskService() = default;
    /// Begins to start it, once; later calls do nothing.
    virtual void initialize(const SupportDeskSettings& settings) = 0;
    virtual SupportDeskStatus status() const = 0;
    /// Answers in a later frame, unless `owner` has died by then. Throws unless the desk is initialised.
    virtual void createRequest(const SupportRequest& request, const QStringList& attachmentPaths, Completion completion,
                               const Owner& owner) = 0;
};

/// The desk's object in the scene. It is made once from a template, starts the service when it is created, and
/// outlives the forms that use it. Its settings are "support.desk.url", ".applicationId" and ".clientId".
class SupportDesk : public Behaviour {
    Q_OBJECT

public:
    /// The live one, or null.
    static SupportDesk* find();
    /// The live one, or else a new one from `from`.
    static SupportDesk* findOrMake(const Template& from);

    SupportDeskStatus status() const;
    /// `completion` is dropped if this object dies first.
    void CreateRequest(SupportDeskService::Completion completion, const SupportRequest& request,
                       const QStringList& attachmentPaths);

private:
    void onCreate() override;
};
