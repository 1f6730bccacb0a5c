/*
 * Checks the address, builds a ticket and passes it to SupportForms, whose answer ends in
 * CreateRequestCallback. m_sending is set before the ticket is made and cleared in that callback,
 * on success and on failure alike. Errors thrown while the ticket is being made take the same way
 * back as a refusal by the desk, so the player is told in one place.
 */
#include "account/support/PopupBlockPurchase.h"

#include "account/support/SupportForms.h"
#include "account/support/ZendeskPopup.h"
#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(PopupBlockPurchase)

void PopupBlockPurchase::onStart()
{
    m_EmailInput->setText(SupportForms::offeredEmail());
    // The result is dropped here: leaving the field with a bad address shows the notice but holds
    // nothing back. OnClickSend is where the check stops a ticket.
    m_EmailInput->onEndEdit.add(this, [this](const QString& text) { CheckInputEmail(text); });
}

bool PopupBlockPurchase::CheckInputEmail(const QString& text)
{
    if (SupportForms::isEmail(text))
        return true;
    showNotice(k_ErrorTitle, "Email Incorrect Format");
    return false;
}

void PopupBlockPurchase::OnClickSend()
{
    // m_sending is tested first, so a tap during sending does not bring up an address notice.
    if (m_sending || !CheckInputEmail(m_EmailInput->text()))
        return;
    m_sending = true;
    const Ref<SupportDesk> desk = SupportDesk::findOrMake(m_SupportDeskTemplate);
    EffectManager::getInstance()->Add(EffectNameConstants::m_EffectWait, eEffectLayer::PopupEffect);
    // Guarded by the form because the answer may arrive after it has closed, and the lambda uses
    // this.
    auto completion = guarded(this, [this](const SupportResponse& response) { CreateRequestCallback(response); });
    // Made now, from what the form shows under the spinner: the ticket goes out also if the form is closed first.
    try {
        SupportForms::send(desk, CreateRequestWrapperObject(), {}, std::move(completion));
    } catch (const std::exception& failure) {
        // SupportForms::send ends the spinner once it has taken the ticket; a throw before that
        // leaves it to be ended here.
        EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait);
        QA::LogError(QString("The support ticket could not be made: ") + failure.what());
        CreateRequestCallback({.IsError = true, .reason = failure.what()});
    }
}

SupportRequest PopupBlockPurchase::CreateRequestWrapperObject() const
{
    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    // Caught in OnClickSend, which logs it and shows the error notice.
    if (!player)
        throw Error("Nobody is signed in");
    SupportRequest request{.subject = "Purchase Block",
                           .body = m_ContentInput->text() + ZendeskPopup::GetDefaultInfo()};
    // Name and address go into the ticket for an anonymous identity only, which is the default of
    // zendeskAuthType.
    if (zendeskAuthType == SupportIdentityType::Anonymous) {
        request.requesterName = player->FirstName();
        request.requesterEmail = m_EmailInput->text();
    }
    return request;
}

void PopupBlockPurchase::CreateRequestCallback(const SupportResponse& response)
{
    m_sending = false;
    // On an error the form stays open with its text, and as m_sending is already cleared the
    // player can send again.
    if (response.IsError)
        return showNotice(k_ErrorTitle, "purchase_error_text");
    ZendeskPopup::LogCreated(response.result);
    showNotice("unlock_game1", "ticket_successfully_message");
    ClosePopup();
}

/// In front of the form, which stays open behind it. Leaving the address field and tapping Send both check the
/// address, so one notice stands for both.
void PopupBlockPurchase::showNotice(const QString& titleKey, const QString& messageKey)
{
    static const QString k_NoticeName = "popup_purchase_blocked_notice";
    if (PopupManager::GetInstance()->HasPopup(k_NoticeName))
        return;
    BasicPopup* notice = ComPopupUtils::AddTextDialoguePopup(titleKey, Localization::Localize(messageKey),
                                                             "bonus_link_error_button", true, true);
    if (notice)
        notice->setName(k_NoticeName);
}

#include "moc_PopupBlockPurchase.cpp"
