/*
 * Runs the piggy bank's popup either as an offer that counts down and can be bought, or as the
 * breaking of a pig already paid for. Open fills in an offer through InitPigBank.
 * InitPurchasedPigBank stores the bought product and its coins instead, and must run before
 * OnShow, which then plays the break or goes straight to the collect page. Collecting runs a chain
 * of tweens that empties the old pig, drops the next one and calls InitPigBank again, so the same
 * popup ends as an offer. m_PigBankPurchased and m_isCollected together tell which state it is in.
 */
#include "economy/piggybank/PopupPigBank.h"

#include "backend/SocialImpl.h"
#include "backend/contents/ProductVO.h"
#include "core/assets/DownloadManager.h"
#include "core/audio/VOSource.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/DateText.h"
#include "core/util/Utils.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/offers/OfferTexts.h"
#include "economy/offers/PigBankVO.h"
#include "economy/piggybank/PigWater.h"
#include "economy/shop/Shop.h"
#include "engine/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

#include <QFile>

REGISTER_QML_TYPE(PopupPigBank)
REGISTER_QML_TYPE(PigBankAnimatorController)
REGISTER_QML_TYPE(PigBankCoinsEffect)

namespace {

constexpr float k_FanStep = 45;

// Negative once the moment has passed, and 0 for a text that can't be parsed, which countDown
// treats as run out. Dividing as a double keeps the fraction: 1500 ms gives 1.5.
double secondsUntil(const QString& utcText)
{
    const auto end = DateText::parseUtc(utcText);
    return end ? static_cast<double>(Time::utcNow().msecsTo(*end)) / 1000 : 0;
}

// The object may be the label itself or a holder around it. Inactive children are searched too,
// because InitPurchasedPigBank writes the collect amounts after it has hidden the collect page.
Label* labelIn(QQuickItem* object)
{
    auto* label = qobject_cast<Label*>(object);
    return label ? label : Scene::findInChildren<Label>(object, Scene::Search::WithInactive);
}

Tween fade(QQuickItem* item, float opacity, float duration)
{
    return Tween::fade(item, opacity, duration);
}

/// The balance counters count up to what the purchase stored.
void countCoinsIn()
{
    // Both events carry this empty table, so no amounts travel with them.
    const Dict table;
    Events::instance().Raise(UIPurchaseCoinsCollect(table));
    Events::instance().Raise(ServerUserUpdateEvent(table));
}

} // namespace

void PopupPigBank::Open(const std::shared_ptr<PigBankVO>& pigBank, bool inFront)
{
    if (auto* popup =
            PopupManager::GetInstance()->AddPopup<PopupPigBank>(k_Name, true, inFront ? k_Name : QString(), inFront))
        popup->InitPigBank(pigBank, false);
}

void PopupPigBank::onCreate()
{
    Scene::setActive(m_Hammer, false);
}

void PopupPigBank::OnShow()
{
    if (!isPurchased())
        return;
    Scene::setActive(m_TextsAndButtons, false);
    // An empty pig has nothing to break open, but what its purchase paid is still collected.
    if (m_PurchasedAmount <= 0)
        return showCollectPage();
    // The collect page is not opened from here: PigBankAnimatorController does that when the
    // animation reports its end.
    m_Animator->play("BreakPig");
    callLater(0.2, [this] { vo->PlayAndDispose(m_BreakSoundClip); });
}

// Once onCollectClicked has set m_isCollected, isPurchased is false and the events are left to the
// coins effect, so the counters are not set off twice.
void PopupPigBank::onDestroy()
{
    // The balances already hold the purchase: left before its coins flew, they are counted in now.
    if (isPurchased())
        countCoinsIn();
}

// Runs for a fresh offer and again from becomeNewPig, so its steps have to bear repeating on a
// popup that still shows the state of the pig before.
void PopupPigBank::InitPigBank(const std::shared_ptr<PigBankVO>& pigBankVO, bool isBackgroundLoad)
{
    m_PigBank = pigBankVO;
    const auto product = pigBankVO ? pigBankVO->GetOpenProduct() : nullptr;
    // Without a product there is nothing to sell.
    if (!product)
        return ClosePopup();

    Scene::setActive(m_PigNew, false);
    Scene::setActive(m_CollectPage, false);
    Scene::setActive(m_ForceClose, false);
    Scene::setActive(m_TextsAndButtons, true);

    m_TextPriceButton->setText(pigBankVO->PriceWithCurrencyString());
    m_TextCoinsAmount->setText(Utils::FormatBalance(Storage::GetInstance().PigBankCoins()));
    showExtras(*product);
    m_TextLoyaltyPoints->setText(QString::number(product->GetProductPurchaseLP(*SocialEngine::backend().LoyaltyVO())));
    if (!isBackgroundLoad)
        loadBackground();

    // std::exchange gives back the old flag, so the water is lowered on the first call only, and
    // later fills keep rising from that same m_WaterPosY.
    if (!std::exchange(m_hasLoweredWater, true))
        m_WaterPosY = PigWater::lower(m_Water, m_PigHigh);
    callLater(0.4, [this] { fill(); });

    // Cancelled ahead of the early return below, so a new pig without an end time is not closed by
    // the countdown of the one before it.
    m_countdown.cancel();
    Scene::setActive(m_Timer->parentItem(), !pigBankVO->ExpiredTime.isEmpty());
    if (pigBankVO->ExpiredTime.isEmpty())
        return;
    m_CountDown = secondsUntil(pigBankVO->ExpiredTime);
    m_countdown = callRepeating(1, 1, [this] { countDown(); });
    // Shows the time at once, and closes the popup straight away if the end has already passed.
    countDown();
}

// Steps by one second without reading the clock again. Starting at 2.5 it shows 2.5, 1.5 and 0.5,
// and the fourth call finds -0.5 and closes the popup.
void PopupPigBank::countDown()
{
    if (m_CountDown <= 0)
        return ClosePopup();
    m_Timer->setText(OfferTexts::spacedHms(m_CountDown));
    m_CountDown -= 1;
}

void PopupPigBank::fill()
{
    const double level = PigWater::fillOf(*m_PigBank, Storage::GetInstance().PigBankCoins());
    PigWater::rise(m_Water, m_WaterPosY, m_PigHigh, level);
    // A pig without a positive maximum does not count as full, whatever level fillOf gives.
    Scene::setActive(m_Hammer, m_PigBank->MaxValue > 0 && level >= 1);
}

void PopupPigBank::showExtras(const ProductVO& product)
{
    // Hidden first, because the next pig's product may bring fewer extras than the last. The wired
    // list must hold two badges, since they are picked below by index.
    for (QQuickItem* badge : m_ActiveExtras)
        Scene::setActive(badge, false);
    for (const auto& item : product.Items) {
        if (item->Type == ProductVO::Item::TypeEnum::wheel) {
            Scene::setActive(m_ActiveExtras[0], true);
        } else if (const auto* extra = dynamic_cast<const ProductVO::ItemPigExtraCoins*>(item.get())) {
            Scene::setActive(m_ActiveExtras[1], true);
            m_TextBonus->setText(Utils::FormatBalance(extra->Coins));
        }
    }
}

// Uses only a picture that is already on disk. With no file, or one that gives no sprite, the
// background stays as it was.
void PopupPigBank::loadBackground()
{
    const QString path = DownloadManager::GetDownloadPath(m_PigBank ? m_PigBank->FileName() : QString());
    if (path.isEmpty() || !QFile::exists(path))
        return;
    const Sprite picture = Sprite::fromFile(path);
    if (!picture)
        return;
    m_BackgroundImage->setSprite(picture);
    m_BackgroundImage->setSize(picture.size());
    Scene::setActive(m_BackgroundImage, true);
}

// The product must not be null, as it is read at once; pigBankVOAfter may be, and dropNewPig then
// closes the popup. The texts describe the bought pig although m_PigBank already holds its
// successor.
void PopupPigBank::InitPurchasedPigBank(const std::shared_ptr<PigBankVO>& pigBankVOAfter,
                                        const std::shared_ptr<ProductVO>& purchasedProduct, double pigCoins,
                                        int purchaseCount, float maxLP, float LPFactor)
{
    Scene::setActive(m_Timer->parentItem(), false);
    Scene::setActive(m_Water, false);
    m_PigBank = pigBankVOAfter;
    m_PigBankPurchased = purchasedProduct;
    m_PurchasedAmount = pigCoins;
    m_HasExtraWheel = purchasedProduct->GetItemWheel() != nullptr;
    Scene::setActive(m_PigNew, false);
    Scene::setActive(m_CollectPage, false);
    Scene::setActive(m_ForceClose, false);
    showExtras(*purchasedProduct);
    m_TextCoinsAmount->setText(Utils::FormatBalance(pigCoins));
    Scene::setActive(m_TextsAndButtons, false);

    // Worked out from the values handed in, not from the backend's LoyaltyVO as InitPigBank does,
    // because that record may already include this purchase.
    const float points = purchasedProduct->GetProductPurchaseLP(purchaseCount, maxLP, LPFactor);
    m_TextLoyaltyPoints->setText(QString::number(points));
    labelIn(m_CollectLoyalty)->setText(Utils::FormatBalance(points));
    const auto extra = purchasedProduct->item<ProductVO::ItemPigExtraCoins>();
    // Pig and bonus are shown as one sum here: 5000 in the pig with an extra 1000 reads 6000,
    // while m_TextCoinsAmount shows the 5000 alone.
    labelIn(m_CollectCoins)->setText(Utils::FormatBalance((extra ? extra->Coins : 0) + pigCoins));
    Scene::setActive(m_CollectFreeWheel, m_HasExtraWheel);
    loadBackground();
}

void PopupPigBank::showCollectPage()
{
    Scene::setActive(m_CollectPage, true);
}

void PopupPigBank::onCollectClicked()
{
    m_isCollected = true;
    Scene::setActive(m_CollectPage, false);
    EffectManager::getInstance()->Add("effect_pigbank_coins", eEffectLayer::PopupEffect);
    // For one second the amount runs down to 0 while the joined fade takes the water away. The
    // texts fade out after that, and only then does the new pig drop.
    const Tween countDown = Tween::value(this, m_PurchasedAmount, 0, 1, [this](double coins) {
        m_PurchasedAmount = coins;
        m_TextCoinsAmount->setText(Utils::FormatBalance(coins));
    });
    Tween::sequence(this)
        .append(countDown.join(fade(m_Water, 0, 1)))
        .append(fade(m_TextsSaved, 0, 0.5f))
        .appendCallback([this] { dropNewPig(); });
}

void PopupPigBank::dropNewPig()
{
    if (!m_PigBank)
        return ClosePopup();
    constexpr float oldPigGoesTo = 1600;
    constexpr float newPigLandsAt = -325;
    Scene::setActive(m_PigNew, true);
    // The new pig keeps its x and the old one its y, so the old pig leaves sideways while the new
    // one moves straight to its landing height.
    const Transform newPig(m_PigNew);
    const Vec2 landing(newPig.localPosition().x(), newPigLandsAt);
    const Vec2 oldPigAway(oldPigGoesTo, Transform(m_Pig).localPosition().y());
    // becomeNewPig sits between the landing and the fades: it rewrites the texts while they are
    // faded out, and sets m_ForceClose to opacity 0 before that fades in. Without a wheel an empty
    // sequence takes the place of that fade.
    Tween::sequence(this)
        .append(Tween::moveLocal(m_Pig, oldPigAway, 0.4f))
        .append(Tween::moveLocal(m_PigNew, landing, 0.25f).ease(Ease::OutBounce))
        .append(Tween::scaleXY(m_PigNew, {1.05f, 0.95f}, 0.1f))
        .append(Tween::scaleXY(m_PigNew, {0.95f, 1.05f}, 0.1f))
        .append(Tween::scaleXY(m_PigNew, {1, 1}, 0.1f))
        .appendCallback([this] { becomeNewPig(); })
        .append(m_HasExtraWheel ? fade(m_ForceClose, 1, 0.5f) : Tween::sequence(this))
        .append(fade(m_TextsSaved, 1, 0.5f));
}

void PopupPigBank::becomeNewPig()
{
    m_PurchasedAmount = 0;
    InitPigBank(m_PigBank, true);
    // InitPigBank has just hidden the new pig and m_ForceClose, so both can be turned on only
    // after that call.
    Scene::setActive(m_PigNew, true);
    if (!m_HasExtraWheel)
        return;
    Scene::setActive(m_ForceClose, true);
    m_ForceClose->setOpacity(0);
    // With a free wheel in the purchase the buy button goes away, so the new pig is shown but not
    // sold from here.
    Scene::setActive(m_TextPriceButton->parentItem(), false);
}

// The popup closes even when there is no product or shop to buy from. m_PigBank is still read
// after ClosePopup, so the popup has to outlive that call.
void PopupPigBank::BuyPigBank()
{
    ClosePopup();
    const auto product = m_PigBank ? m_PigBank->GetOpenProduct() : nullptr;
    const auto shop = SocialEngine::backend().Shop;
    if (!product || !shop)
        return;
    shop->Buy(product, eBuyInitiator::Promotion);
    QA::Log("buying " + product->StoreID);
}

void PopupPigBank::onInfoButtonClicked()
{
    PopupManager& popups = *PopupManager::GetInstance();
    popups.AddPopup("popup_pig_bank_info", true, {}, popups.HasPopup());
}

void PopupPigBank::onShowExtras()
{
    // Finishes a fan that is still turning, so a quick second click starts from settled badges.
    m_ExtraTween.complete();
    clicked = !clicked;
    float angle = 0;
    Tween fan = Tween::sequence(this);
    // Hidden badges are skipped before the angle grows: with both showing they turn to 45 and 90
    // degrees, with only the second showing it turns to 45. Folding back sets the rotation to 0
    // without a tween.
    for (QQuickItem* badge : m_ActiveExtras) {
        if (!Scene::isActive(badge))
            continue;
        if (clicked)
            fan = fan.join(Tween::rotate(badge, angle += k_FanStep, 0.2f).ease(Ease::OutBounce));
        else
            Transform(badge).setRotation(0);
    }
    if (clicked)
        m_ExtraTween = fan;
}

// The popup is looked up among the parents in onCreate; with none there, the end of the animation
// does nothing.
void PigBankAnimatorController::onAnimationComplete()
{
    if (m_PigBankReference)
        m_PigBankReference->showCollectPage();
}

void PigBankCoinsEffect::OnFirstCoinComplete()
{
    countCoinsIn();
}

#include "moc_PopupPigBank.cpp"
