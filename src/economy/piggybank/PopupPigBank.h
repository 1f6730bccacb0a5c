// The piggy bank's popup: the pig, how full it is, its price and extras, and the break when it is bought.
#pragma once

#include "ui/effects/CoinsEffect.h"
#include "ui/popups/BasicPopup.h"

class Animator;
class Image;
class Label;
class PigBankVO;
class ProductVO;
class VOSource;

/// Offers the pig while it fills; after its purchase breaks it, shows what it paid, flies the coins to the balance and
/// drops the new pig in its place.
class PopupPigBank : public BasicPopup {
    Q_OBJECT

public:
    static inline const QString k_Name = "popup_pig_bank";

    WIRED(QQuickItem*, m_Pig);
    WIRED(QQuickItem*, m_PigNew);
    WIRED(QQuickItem*, m_Water);
    WIRED(QQuickItem*, m_Hammer);
    WIRED(Image*, m_BackgroundImage);
    WIRED(QQuickItem*, m_TextsAndButtons);
    WIRED(QQuickItem*, m_TextsSaved);
    WIRED(QQuickItem*, m_CollectPage);
    WIRED(QQuickItem*, m_CollectCoins);
    WIRED(QQuickItem*, m_CollectLoyalty);
    WIRED(QQuickItem*, m_CollectFreeWheel);
    WIRED(QQuickItem*, m_ForceClose);
    WIRED(Label*, m_TextCoinsAmount);
    WIRED(Label*, m_TextBonus);
    WIRED(Label*, m_TextLoyaltyPoints);
    /// Inside the buy button.
    WIRED(Label*, m_TextPriceButton);
    /// Inside the countdown's holder.
    WIRED(Label*, m_Timer);
    WIRED(Animator*, m_Animator);
    /// The free wheel's badge, then the extra coins'.
    WIRED(List<QQuickItem*>, m_ActiveExtras);
    WIRED(AudioClip, m_BreakSoundClip);
    WIRED(VOSource*, vo);
    /// How far the water rises from empty to full.
    WIRED(float, m_PigHigh) = 620;

    /// Queues the popup on the offer; in front, it opens under its own name before whatever shows.
    static void Open(const std::shared_ptr<PigBankVO>& pigBank, bool inFront = false);

    /// The offer; with none the popup closes. A background load keeps the picture that is shown.
    void InitPigBank(const std::shared_ptr<PigBankVO>& pigBankVO, bool isBackgroundLoad);
    /// The break of a bought pig; `pigBankVOAfter` is the pig that takes its place, if any. The loyalty values are
    /// those of before the purchase.
    void InitPurchasedPigBank(const std::shared_ptr<PigBankVO>& pigBankVOAfter,
                              const std::shared_ptr<ProductVO>& purchasedProduct, double pigCoins, int purchaseCount,
                              float maxLP, float LPFactor);

    Q_INVOKABLE void BuyPigBank();
    Q_INVOKABLE void onInfoButtonClicked();
    Q_INVOKABLE void onCollectClicked();
    Q_INVOKABLE void onShowExtras();
    /// The break animation's end.
    void showCollectPage();

    /// Bought, and its coins not yet flown to the balances.
    bool isPurchased() const { return m_PigBankPurchased && !m_isCollected; }

protected:
    void onCreate() override;
    void OnShow() override;
    void onDestroy() override;

private:
    void showExtras(const ProductVO& product);
    void loadBackground();
    void fill();
    void countDown();
    void dropNewPig();
    void becomeNewPig();

    std::shared_ptr<PigBankVO> m_PigBank;
    std::shared_ptr<ProductVO> m_PigBankPurchased;
    double m_PurchasedAmount = 0;
    bool m_isCollected = false;
    bool m_HasExtraWheel = false;
    float m_WaterPosY = 0;
    bool m_hasLoweredWater = false;
    double m_CountDown = 0;
    Timer m_countdown;
    bool clicked = false;
    Tween m_ExtraTween;
};

/// Relays the pig's break animation to its popup.
class PigBankAnimatorController : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE void onAnimationComplete();
    Q_INVOKABLE void onStartCoinsEffect() {}

protected:
    void onCreate() override { m_PigBankReference = findInParents<PopupPigBank>(); }

private:
    Ref<PopupPigBank> m_PigBankReference;
};

/// The coins of a broken pig: the first to land sets the balances counting.
class PigBankCoinsEffect : public CoinsEffect {
    Q_OBJECT

protected:
    void OnFirstCoinComplete() override;
};
