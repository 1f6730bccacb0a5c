#pragma once

#include "engine/Engine.h"

class Button;
class InputField;
class Toggle;
class UIClubProfilePage;
struct SupportRequest;
struct SupportResponse;

/// The form that reports a member to the support team: the reasons ticked, another reason in words, and the member's
/// id, sent as a ticket of the phone's help desk.
class UIClubReport : public Behaviour {
    Q_OBJECT

public:
    WIRED(Button*, m_BtnNo) = nullptr;
    WIRED(Button*, m_BtnYes) = nullptr;
    /// The page of the member reported.
    WIRED(UIClubProfilePage*, m_ProfilePage) = nullptr;
    WIRED(Template, m_ZendeskPrefab);

    Q_INVOKABLE void SendReport();
    /// Also the ticket that the form would send now.
    SupportRequest CreateRequest() const;

private:
    void onCreate() override;
    void onEnable() override;
    void OnCreateRequest(const SupportResponse& response);

    List<Ref<Toggle>> m_Toggles;
    Ref<InputField> m_InputField;
    /// One ticket at a time.
    bool m_IsSending = false;
};
