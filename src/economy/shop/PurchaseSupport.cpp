/*
 * Passes the popup manager the support popup's key and the purchase form's name.
 */
#include "economy/shop/PurchaseSupport.h"

#include "ui/popups/PopupManager.h"

void PurchaseSupport::contact()
{
    PopupManager::GetInstance()->AddPopup("popup_zendesk", false, k_FormName);
}
