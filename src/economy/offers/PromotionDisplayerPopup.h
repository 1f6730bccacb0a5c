// The popups that sell one promotion.
#pragma once

#include "ui/popups/BasicPopup.h"

class Image;
class Label;
class PromotionVO;

/// Shows a promotion: its amounts and prices with the player's loyalty bonus, the loyalty points it earns, a countdown
/// to its end, and the buy button. The offer's art file chooses the look: a picture opens the image popup, a bundle
/// brings its own dressing of the bundle popup.
class PromotionDisplayerPopup : public BasicPopup {
    Q_OBJECT

public:
    /// The template that a promotion's bundle dresses.
    static inline const QString MX_PO_BUNDLE = "popup_dynamic_mx_promotion";
    static inline const QString k_ImagePopup = "popup_dynamic_image_promotion";

    WIRED_OPTIONAL(Label*, m_WasAmount);
    WIRED_OPTIONAL(Label*, m_RealAmount);
    WIRED_OPTIONAL(Label*, m_Price);
    WIRED_OPTIONAL(Label*, m_PreviousPrice);
    WIRED_OPTIONAL(Label*, m_WasPrice);
    WIRED_OPTIONAL(Label*, m_DiscountPriceCoin);
    WIRED_OPTIONAL(Label*, m_DiscountPriceRealPrice);
    WIRED_OPTIONAL(Image*, m_Outline);
    WIRED_OPTIONAL(Label*, m_PurchaseBonus);
    WIRED_OPTIONAL(Label*, m_LoyaltyPointsToGet);
    WIRED_OPTIONAL(Label*, m_Timer);
    WIRED_OPTIONAL(QQuickItem*, m_ExtraCoinEffect);
    /// What the previous price is, as a multiple of the price.
    WIRED(float, m_Discount) = 2;

    /// False when the promotion's picture is not downloaded, or its image popup already waits. A bundled promotion
    /// is queued by the bundle loader, which tells nothing, so the answer is then true.
    static bool OpenPromotion(const std::shared_ptr<PromotionVO>& promotion);

    virtual void ShowPromotion(const std::shared_ptr<PromotionVO>& promotion);
    Q_INVOKABLE void OnClick();
    void ClosePopup() override;
    /// The purchase bonus of the player's loyalty level that applies to the promotion.
    double PurchaseIncrease() const;

    const std::shared_ptr<PromotionVO>& promotion() const { return m_Promotion; }

protected:
    void onStart() override;
    void onFrame() override;
    void onPause(bool paused) override;

    /// Closes without telling that the player closed it.
    void closeQuietly() { BasicPopup::ClosePopup(); }
    void announceOpen() const;
    static void setText(Label* label, const QString& text);
    QString previousPrice() const;

    std::shared_ptr<PromotionVO> m_Promotion;
    double m_EndTime = 0;
    double m_TimeLeft = 0;
    float m_Interval = 0;
    float pauseTime = 0;
};

/// The dressing of a promotion's own bundle.
class MixPromotionPopup : public PromotionDisplayerPopup {
    Q_OBJECT

public:
    void ShowPromotion(const std::shared_ptr<PromotionVO>& promotion) override;
};

/// A promotion whose art is a picture: the picture is the popup's background, under the amounts and prices.
class PromotionDynamicImageDisplayerPopup : public PromotionDisplayerPopup {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_Loader);
    WIRED(Image*, m_BackgroundImage);
    /// The amounts, and the price with its discount.
    WIRED(QQuickItem*, m_Text);
    WIRED(QQuickItem*, m_DiscountPrice);

    void ShowPromotion(const std::shared_ptr<PromotionVO>& promotion) override;
    void ClosePopup() override;
    /// Removes the popup, and deletes the file, when the picture is broken.
    void LoadBackground();
    /// The same in a later frame, as a task of the popup, which closes when the file cannot be read. The web layer
    /// fetches no local files, so the task reads it itself.
    Task LoadBackgroundByWWW();

private:
    void showAmounts(const QString& icon, double was, double real);
    void showBackground(const Sprite& picture);
};
