/*
 * Takes a finished ticket from a form to the support desk. send wraps the form's completion so
 * that the spinner ends and a failure is logged, then starts deliver, which waits for the desk and
 * hands the ticket over. The remaining functions test an address and choose the one to offer.
 */
#include "account/support/SupportForms.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/time/Time.h"
#include "ui/effects/EffectManager.h"

#include <QRegularExpression>

bool SupportForms::isEmail(const QString& text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(k_EmailPattern));
    return pattern.match(text).hasMatch();
}

// With no stored address and nobody signed in the result is empty. The address is not tested here,
// so a form must still check it before sending.
QString SupportForms::offeredEmail()
{
    if (QString email = Storage::ZendeskEmail(); !email.isEmpty())
        return email;
    if (QString email = Storage::GetInstance().UserEmail(); !email.isEmpty())
        return email;
    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    return player ? player->SocialUserEmail() : QString();
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle across the wait.
Task SupportForms::deliver(Ref<SupportDesk> desk, std::function<SupportRequest()> compose, QStringList attachmentPaths,
                           SupportDeskService::Completion completion)
{
    const auto isSettled = [desk] {
        const SupportDeskStatus status = desk->status();
        return status == SupportDeskStatus::Initialised || status == SupportDeskStatus::Failed;
    };
    // Started at time 100, the wait gives up at 130.
    const double deadline = Time::now() + k_DeskPatience;
    const auto isSettledOrLate = [&] { return isSettled() || Time::now() >= deadline; };
    co_await Wait::until(isSettledOrLate);
    // Reached by a failed desk and by one still starting at the deadline; both get the same
    // answer.
    if (desk->status() != SupportDeskStatus::Initialised) {
        completion({.IsError = true, .reason = "The support desk did not start"});
        co_return;
    }
    try {
        // completion is copied, not moved, since the catch below still needs it if composing or
        // handing over throws.
        desk->CreateRequest(completion, compose(), attachmentPaths);
    } catch (const std::exception& failure) {
        completion({.IsError = true, .reason = failure.what()});
    }
}

void SupportForms::send(Ref<SupportDesk> desk, SupportRequest request, QStringList attachmentPaths,
                        SupportDeskService::Completion completion)
{
    auto compose = [request = std::move(request)] { return request; };
    auto ending = [completion = std::move(completion)](const SupportResponse& response) {
        // The spinner goes before the form's completion runs, and does not depend on it, as a
        // guarded completion does nothing once its form is gone.
        EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait);
        if (response.IsError)
            QA::LogError(describeFailure(response));
        completion(response);
    };
    Tasks::start(SocialEngine::instance, deliver(desk, std::move(compose), attachmentPaths, std::move(ending)));
}

QString SupportForms::describeFailure(const SupportResponse& response)
{
    const QString status = response.status ? QString::number(*response.status) : "none";
    return "Support ticket refused: " + response.reason + ", status " + status;
}
