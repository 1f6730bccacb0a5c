/*
 * Offers the account link and names its bonus in coins; the action from SetUpLinkButton is read at
 * the tap, so it may be set after creation, and without one the tap just closes.
 */
#include "lobby/popups/PopupLinkFacebook.h"

#include "account/link/GuestLink.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(PopupLinkFacebook)

void PopupLinkFacebook::onCreate()
{
    m_TextCoins->setText(Utils::FormatNumber(GuestLink::Bonus()) + " " + Localization::Localize("coins") + "!");
    m_LinkButton->onClick.add(this, [this] {
        if (m_OnLink)
            m_OnLink();
        ClosePopup();
    });
}

void PopupLinkFacebook::SetUpLinkButton(Action onLink)
{
    m_OnLink = std::move(onLink);
}

#include "moc_PopupLinkFacebook.cpp"
