#include "engine/app/Config.h"
#include "engine/base/Files.h"
#include "engine/time/Task.h"
#include "engine/time/Timer.h"
#include "engine/web/WebRequest.h"
#include "platform/SupportDesk.h"

namespace {

/// A desk that hands each ticket to the backend's "requests" below its address, which for this machine is the
/// sandbox, and keeps a copy of each one it took as JSON in support/ of the data folder.
///
/// The setting "desktop.supportDesk" makes it "fail" to start, or "stall" and never be ready.
class DesktopSupportDesk : public SupportDeskService {
public:
    void initialize(const SupportDeskSettings& settings) override
    {
        if (m_status != SupportDeskStatus::NotInitialised)
            return;
        m_settings = settings;
        m_status = SupportDeskStatus::InProgress;
        Timer::nextFrame(Owner::process(), [this] { start(); });
    }

    SupportDeskStatus status() const override { return m_status; }

    void createRequest(const SupportRequest& request, const QStringList& attachmentPaths, Completion completion,
                       const Owner& owner) override
    {
        if (m_status != SupportDeskStatus::Initialised)
            throw Error("The support desk has not started");
        Tasks::start(owner, [this, ticket = describe(request, attachmentPaths), completion]() -> Task {
            const WebRequest post =
                WebRequest::post(m_settings.deskUrl + "/requests", "application/json", Value(ticket).toJson());
            co_await post.finished();
            completion(answer(post, ticket));
        });
    }

private:
    void start()
    {
        const QString mood = Config::current().value("desktop.supportDesk").text();
        if (mood == "fail")
            m_status = SupportDeskStatus::Failed;
        else if (mood != "stall")
            m_status = SupportDeskStatus::Initialised;
    }

    Dict describe(const SupportRequest& request, const QStringList& attachmentPaths) const
    {
        return {{"application_id", m_settings.applicationId},
                {"client_id", m_settings.clientId},
                {"requester", Dict{{"name", request.requesterName}, {"email", request.requesterEmail}}},
                {"subject", request.subject},
                {"comment", Dict{{"body", request.body}}},
                {"tags", Array::of(request.tags)},
                {"attachments", Array::of(attachmentPaths)}};
    }

    static SupportResponse answer(const WebRequest& post, const Dict& ticket)
    {
        const std::optional<Value> reply = Value::fromJson(post.body());
        const std::optional<Dict> taken = reply ? reply->get("request").tryDict() : std::nullopt;
        if (!post.succeeded() || !taken)
            return {.IsError = true,
                    .reason = post.succeeded() ? "The desk's answer cannot be read" : post.error(),
                    .status = post.status() > 0 ? std::optional(post.status()) : std::nullopt};
        keep(*taken, ticket);
        return {.result = *taken};
    }

    /// As the desk took it, for the player's own record.
    static void keep(const Dict& taken, const Dict& ticket)
    {
        const Dict record = ticket.copy();
        record.set("answer", taken);
        // The desk's id names the file, so it may hold nothing that leads out of the folder.
        QString id = taken.get("id").text();
        id.removeIf([](QChar c) { return !c.isLetterOrNumber() && c != '-' && c != '_'; });
        const QString name = "support/" + (id.isEmpty() ? "ticket" : id) + ".json";
        Files::write(Config::current().dataPath(name), Value(record).toJson(), Files::Readers::OwnerOnly);
    }

    SupportDeskSettings m_settings;
    SupportDeskStatus m_status = SupportDeskStatus::NotInitialised;
};

} // namespace

PROVIDE_SERVICE(SupportDeskService, DesktopSupportDesk);
