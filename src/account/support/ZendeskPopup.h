#pragma once

#include "platform/SupportDesk.h"
#include "ui/popups/BasicPopup.h"

class InputField;

/// The support form, "popup_zendesk": the player's address and a message, sent to the help desk as a ticket that
/// carries the player's and the phone's details.
class ZendeskPopup : public BasicPopup {
    Q_OBJECT

public:
    /// The names it is opened under, by where the player asked for it. They change nothing in the form.
    static inline const QString k_FromSettings = "popup_zendesk_settings";
    static inline const QString k_FromSidebar = "popup_zendesk_lobby_sidebar";

    WIRED(InputField*, m_Email);
    WIRED(InputField*, m_Content);
    /// Holds the desk's object, for when there is none yet.
    WIRED(Template, m_SupportDeskTemplate);

    SupportIdentityType zendeskAuthType = SupportIdentityType::Anonymous;
    QStringList attachmentPaths;
    /// A ticket is on its way.
    bool clicked = false;
    QString userEmail;

    Q_INVOKABLE void OnSend();
    void CreateRequestCallback(const SupportResponse& response);

    /// The lines below a ticket's message that tell the support team who wrote and on what.
    static QString GetDefaultInfo();
    /// A desk's answer, for the log.
    static QString MakeResultString(const Value& result);
    /// The log line of a ticket the desk has taken, without the requester's address should the desk name it.
    static void LogCreated(const Value& result);
    /// A notice without buttons.
    static void showTextPopup(const QString& title, const QString& message, bool forced);

private:
    void onCreate() override;
    void onStart() override;
    SupportRequest CreateRequestWrapperObject(const QString& message) const;
    void showError(const QString& messageKey);

    Ref<SupportDesk> m_desk;
};
