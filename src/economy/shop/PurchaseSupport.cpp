#include "economy/shop/PurchaseSupport.h"

#include "account/support/SupportMail.h"
#include "backend/records/SettingsVO.h"
#include "platform/UrlOpener.h"
#include "ui/popups/PopupManager.h"

bool PurchaseSupport::queueForm()
{
    return PopupManager::GetInstance()->AddPopup("popup_zendesk", false, k_FormName) != nullptr;
}

void PurchaseSupport::contact()
{
    if (!queueForm())
        Platform::get<UrlOpener>().open(SupportMail::link(SettingsVO().SupportURL()));
}
