/*
 * Sends the player to purchase support from a button, then closes the popup.
 */
#include "economy/shop/PopupDuplicatePurchase.h"

#include "economy/shop/PurchaseSupport.h"

REGISTER_QML_TYPE(PopupDuplicatePurchase)

void PopupDuplicatePurchase::onContactUs()
{
    PurchaseSupport::contact();
    ClosePopup();
}

#include "moc_PopupDuplicatePurchase.cpp"
