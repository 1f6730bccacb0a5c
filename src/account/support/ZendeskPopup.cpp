/*
 * Collects an address and a message, adds details of the player and the device, and sends them as
 * a ticket through SupportForms. The address is offered at start, read back in OnSend and kept in
 * userEmail, from which the ticket takes it. clicked bars a second ticket until the answer arrives
 * in CreateRequestCallback, which closes the form or frees it for another try. The static helpers
 * for the footer and the log serve the blocked-purchase form too.
 */
#include "account/support/ZendeskPopup.h"

#include "account/support/SupportForms.h"
#include "backend/LogMask.h"
#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/diagnostics/QA.h"
#include "core/diagnostics/QAManager.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "engine/widgets/InputField.h"
#include "platform/Device.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(ZendeskPopup)

namespace {

const QString k_ErrorTitle = "gerneral_error_message_title";

} // namespace

void ZendeskPopup::onCreate()
{
    // Fetched when the form is created, not on Send, so a desk that has to be made can start while
    // the player writes. SupportForms::deliver waits for it if it is not ready by then.
    m_desk = SupportDesk::findOrMake(m_SupportDeskTemplate);
}

void ZendeskPopup::onStart()
{
    userEmail = SupportForms::offeredEmail();
    m_Email->setText(userEmail);
}

void ZendeskPopup::OnSend()
{
    // One tap, one ticket: a tap while one is on its way does nothing.
    if (clicked)
        return;
    // Must be read before the ticket is made, because CreateRequestWrapperObject takes the address
    // from userEmail and not from the field.
    userEmail = m_Email->text();
    const QString message = m_Content->text();
    // A bad address and an empty message share one notice; nothing has been stored or sent yet, so
    // returning needs no clean-up.
    if (!SupportForms::isEmail(userEmail) || message.isEmpty()) {
        QA::Log("input not correct");
        return showError("enter_correct_info");
    }

    clicked = true;
    EffectManager::getInstance()->Add(EffectNameConstants::m_EffectWait, eEffectLayer::PopupEffect);
    try {
        // Stored before the ticket goes out, so SupportForms::offeredEmail offers this address
        // next time even if the desk refuses the ticket.
        Storage::setZendeskEmail(userEmail);
        auto completion = guarded(this, [this](const SupportResponse& response) { CreateRequestCallback(response); });
        SupportForms::send(m_desk, CreateRequestWrapperObject(message), attachmentPaths, std::move(completion));
    } catch (const std::exception& failure) {
        // Handles what throws before SupportForms has taken over: the spinner and clicked are both
        // undone here, as no answer will come to do it.
        EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait);
        QA::LogError(QString("The support ticket could not be sent: ") + failure.what());
        clicked = false;
        showError("purchase_error_text");
    }
}

SupportRequest ZendeskPopup::CreateRequestWrapperObject(const QString& message) const
{
    SocialImpl& backend = SocialEngine::backend();
    const SocialUserVO* player = backend.GetUserVO();
    // Without a loyalty record the level counts as 0, so a level 12 player gets the tags
    // "level_12" and "loyalty_level_0".
    const int loyaltyLevel = backend.LoyaltyVO() ? backend.LoyaltyVO()->Level() : 0;
    const QString body = message + GetDefaultInfo();
    SupportRequest request{.subject = body, .body = body};
    // Played offline nobody is signed in, and the ticket tells only of the device.
    if (player)
        request.tags = {"level_" + QString::number(player->Level()), "loyalty_level_" + QString::number(loyaltyLevel)};
    if (zendeskAuthType == SupportIdentityType::Anonymous) {
        request.requesterName = player ? player->FirstName() : QString();
        request.requesterEmail = userEmail;
    }
    return request;
}

void ZendeskPopup::CreateRequestCallback(const SupportResponse& response)
{
    // The ticket's spinner went with it, and its failure is logged.
    if (response.IsError) {
        // The form stays open with its text, and Send works again.
        clicked = false;
        return showError("purchase_error_text");
    }
    LogCreated(response.result);
    ClosePopup();
    // In front: the form may have been opened over a notice that stays, such as the duplicate account's.
    showTextPopup("unlock_game1", "ticket_successfully_message", true);
}

void ZendeskPopup::showError(const QString& messageKey)
{
    ComPopupUtils::AddTextDialoguePopup(k_ErrorTitle, Localization::Localize(messageKey), true, true);
}

// Both texts are localization keys, looked up here; pass keys, not finished wording.
void ZendeskPopup::showTextPopup(const QString& title, const QString& message, bool forced)
{
    ComPopupUtils::AddTextDialoguePopup(Localization::Localize(title), Localization::Localize(message), true, forced);
}

// Starts with a line break and a divider, so it can be appended straight to the player's message.
// The exception log comes last, as it may run over several lines.
QString ZendeskPopup::GetDefaultInfo()
{
    const Device& device = Platform::get<Device>();
    const QStringList lines{
        "UserID: " + Storage::GetInstance().UserID(),
        "Version:" + Storage::AppVersionNumber(),
        "Platform:" + nameOf(Storage::Platform()),
        "Device ID:" + Storage::DeviceID(),
        "System Version:" + device.operatingSystem(),
        "Device Model:" + device.model(),
        "Last TransactionID: " + Storage::GetVar("last_purchase_transactionID", "No ID found"),
        QAManager::GetExceptionLog(),
    };
    QString footer = "\r\n----" + Localization::Localize("support_email_edit_line") + "----\r\n\r\n";
    for (const QString& line : lines)
        footer += line + '\n';
    return footer;
}

void ZendeskPopup::LogCreated(const Value& result)
{
    // Masking works on a table, so it has to happen before the result is flattened to text. A
    // result that is no table is logged as it is.
    const std::optional<Dict> ticket = result.tryDict();
    QA::Log("Support ticket created: " + MakeResultString(ticket ? Value(LogMask::masked(*ticket)) : result));
}

// Calls itself for nested tables and lists. A comma follows each entry, the last one too: a table
// whose key b holds a list with one null becomes "{b: [null, ], }". The text is for reading in a
// log and is not valid JSON.
QString ZendeskPopup::MakeResultString(const Value& result)
{
    if (const std::optional<Dict> table = result.tryDict()) {
        QString text = "{";
        for (const auto& [key, value] : *table)
            text += Utils::Format("{0}: {1}, ", key, MakeResultString(value));
        return text + '}';
    }
    if (const std::optional<Array> list = result.tryArray()) {
        QString text = "[";
        for (const Value& item : *list)
            text += Utils::Format("{0}, ", MakeResultString(item));
        return text + ']';
    }
    return result.isNull() ? "null" : Utils::Format("{0}", result);
}

#include "moc_ZendeskPopup.cpp"
