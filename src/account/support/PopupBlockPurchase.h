#pragma once

#include "platform/SupportDesk.h"
#include "ui/popups/BasicPopup.h"

class InputField;
class Label;

/// "popup_purchase_blocked": what the shop shows a player whose purchases are blocked, in place of the purchase. They
/// may write to support about it; the ticket's subject says why.
class PopupBlockPurchase : public BasicPopup {
    Q_OBJECT

public:
    WIRED(InputField*, m_EmailInput);
    WIRED(InputField*, m_ContentInput);
    WIRED(Template, m_SupportDeskTemplate);
    WIRED(Label*, m_ErrorMsg);

    SupportIdentityType zendeskAuthType = SupportIdentityType::Anonymous;
    static inline const QString k_ErrorTitle = "gerneral_error_message_title";

    Q_INVOKABLE void OnClickSend();
    /// Tells the player when the address will not do.
    bool CheckInputEmail(const QString& text);
    void CreateRequestCallback(const SupportResponse& response);

private:
    void onStart() override;
    SupportRequest CreateRequestWrapperObject() const;
    static void showNotice(const QString& titleKey, const QString& messageKey);

    /// One ticket at a time.
    bool m_sending = false;
};
