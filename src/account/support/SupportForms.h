// What the two support forms share: the address they offer, the test of an address, and the way a ticket reaches the
// desk.
#pragma once

#include "engine/time/Task.h"
#include "platform/SupportDesk.h"

namespace SupportForms {

/// Matched against the whole text, case-sensitively.
inline const QString k_EmailPattern =
    R"(^(?!\.)("([^"\r\\]|\\["\r\\])*"|([-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)*)(?<!\.)@[a-z0-9][\w\.-]*[a-z0-9]\.[a-z][a-z\.]*[a-z]$)";
/// How long a form waits for the desk to start.
constexpr double k_DeskPatience = 30;

bool isEmail(const QString& text);
/// The address last written to support, else the player's contact address, else that of their network account.
QString offeredEmail();

/// Waits until the desk is ready, and then hands it the ticket that `compose` makes. A desk that fails to start or is
/// not ready in time, and a ticket that cannot be made or handed over, are answered for with an error response.
Task deliver(Ref<SupportDesk> desk, std::function<SupportRequest()> compose, QStringList attachmentPaths,
             SupportDeskService::Completion completion);

/// Hands the ticket to the desk from the root object, so that it goes out, and the "effect_wait" that its form
/// showed ends, also when the form is closed meanwhile. `completion` is the form's own, guarded by it.
void send(Ref<SupportDesk> desk, SupportRequest request, QStringList attachmentPaths,
          SupportDeskService::Completion completion);

/// The log line of a refused ticket.
QString describeFailure(const SupportResponse& response);

} // namespace SupportForms
