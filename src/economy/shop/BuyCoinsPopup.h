#pragma once

#include "ui/popups/BasicPopup.h"

class Button;

/// The coin shop's popup, and the one way to open it.
class BuyCoinsPopup : public BasicPopup {
    Q_OBJECT
public:
    WIRED_OPTIONAL(Button*, m_CloseBtn);

    /// Opens the shop, or says why the store cannot be used.
    static void BuyCoins();
    /// Chips are sold in the same shop.
    static void BuyChips() { BuyCoins(); }
    /// Answers whether the store can be used, and tells the player when it cannot.
    static bool checkStore(bool allowBackgroundClose);
    /// Shows a text dialog in place of every popup.
    static void showPopup(const QString& titleKey, const QString& textKey, bool allowBackgroundClose = true);

    void load() override;
    /// Closes the shop and, a moment later, announces that the player has left it.
    Q_INVOKABLE void OnClick();

private:
    void onStart() override;
};
