/*
 * Builds a support ticket from the ticked reasons and the free text of a form, and shows how the
 * delivery ended. Controls are gathered once at creation and blanked at each opening; SendReport
 * then takes a snapshot of them through CreateRequest and hands it to the help desk. The answer
 * first ends the wait effect and then, if the form still exists, reaches OnCreateRequest.
 */
#include "clubs/members/UIClubReport.h"

#include "account/support/SupportForms.h"
#include "account/support/ZendeskPopup.h"
#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "clubs/members/UIClubProfilePage.h"
#include "core/diagnostics/QA.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "platform/SupportDesk.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(UIClubReport)

namespace {

void showDialog(const QString& title, const QString& message)
{
    ComPopupUtils::AddTextDialoguePopup(title, message, "bonus_link_error_button", true, false);
}

} // namespace

void UIClubReport::onCreate()
{
    // Inactive toggles count too: one hidden at this moment would otherwise be missing from both
    // the reset and the ticket.
    for (Toggle* toggle : Scene::findAllInChildren<Toggle>(item(), Scene::Search::WithInactive))
        m_Toggles.push_back(toggle);
    m_InputField = Scene::findInChildren<InputField>(item(), Scene::Search::WithInactive);
    m_BtnNo->onClick.add(this, [this] { setActive(false); });
    m_BtnYes->onClick.add(this, &UIClubReport::SendReport);
}

void UIClubReport::onEnable()
{
    // The toggles are cleared without notifying, so their listeners do not take this for a choice
    // of the player. m_IsSending is left alone, so a form reopened during a delivery still refuses
    // a second ticket.
    for (const Ref<Toggle>& toggle : m_Toggles)
        toggle->setOnWithoutNotify(false);
    if (m_InputField)
        m_InputField->setText({});
}

// Reads the controls as they stand and changes nothing. With "Spam" and "Insults" ticked, the body
// lists the subject, the reported id, Spam, Insults, the other reason and the default info, each
// starting on a new line.
SupportRequest UIClubReport::CreateRequest() const
{
    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    if (!player)
        throw Error("Nobody is signed in");
    const QString subject = "Club Report UserID: " + Storage::GetInstance().UserID();
    // Without the member's id the team could not tell whom the report is about.
    QString body = subject + "\n Reported UserID: " + (m_ProfilePage ? m_ProfilePage->shownUserId() : QString());
    for (const Ref<Toggle>& toggle : m_Toggles) {
        if (!toggle->isOn())
            continue;
        // A ticked toggle that has no label under it adds no line.
        if (const Label* reason = Scene::findInChildren<Label>(toggle.get(), Scene::Search::WithInactive))
            body += "\n " + reason->text();
    }
    body += "\n Others reason: " + (m_InputField ? m_InputField->text() : QString()) + "\n ";
    body += ZendeskPopup::GetDefaultInfo();
    return {.requesterName = player->FirstName(),
            .requesterEmail = Storage::ZendeskEmail(),
            .subject = subject,
            .body = body,
            .tags = {}};
}

void UIClubReport::SendReport()
{
    if (m_IsSending)
        return;
    // The ticket is written now, from the form as it stands: the player may leave the club before the desk is ready.
    std::function<SupportRequest()> compose;
    // A failure to compose is not thrown from the button's handler. Its text is kept and thrown
    // again when the delivery calls compose.
    try {
        compose = [request = CreateRequest()] { return request; };
    } catch (const std::exception& failure) {
        compose = [reason = QString(failure.what())]() -> SupportRequest { throw Error(reason); };
    }
    // Set before the task starts, so that even an immediate answer finds the flag up and its reset
    // comes last.
    m_IsSending = true;
    const Ref<SupportDesk> desk = SupportDesk::findOrMake(m_ZendeskPrefab);
    EffectManager::getInstance()->AddEffect(EffectNameConstants::m_EffectWait);
    // The desk outlives the club scene, so the delivery runs on it, and its wait ends with the ticket's answer even
    // when the form has gone. Only the form's own answer needs the form.
    auto shown = guarded(this, [this](const SupportResponse& response) { OnCreateRequest(response); });
    // Captures no bare pointer to the form, only the guarded callback, because it may run after
    // the form is destroyed.
    auto completion = [shown = std::move(shown)](const SupportResponse& response) mutable {
        if (const Ref<EffectManager> effects = EffectManager::getInstance())
            effects->removeByName(EffectNameConstants::m_EffectWait);
        if (response.IsError)
            QA::LogError("ERROR: ZDKRequestProvider.CreateRequest - " + response.reason + " - " +
                         (response.status ? QString::number(*response.status) : QString("none")));
        shown(response);
    };
    desk->startTask(SupportForms::deliver(desk, std::move(compose), {}, std::move(completion)));
}

void UIClubReport::OnCreateRequest(const SupportResponse& response)
{
    // Lowered for failure as well as success: after an error the form stays open with its ticks,
    // and the player can press send again.
    m_IsSending = false;
    if (response.IsError) {
        showDialog("gerneral_error_message_title", "purchase_error_text");
        return;
    }
    showDialog("unlock_game1", "ticket_successfully_message");
    setActive(false);
}

#include "moc_UIClubReport.cpp"
