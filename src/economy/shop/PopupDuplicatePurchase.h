#pragma once

#include "ui/popups/BasicPopup.h"

/// Tells the player that the store still holds an earlier purchase of the same product.
class PopupDuplicatePurchase : public BasicPopup {
    Q_OBJECT
public:
    Q_INVOKABLE void onContactUs();
};
