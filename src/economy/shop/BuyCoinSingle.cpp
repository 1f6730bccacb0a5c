/*
 * Fills one row of the coin shop from a product and starts the purchase when its button is
 * clicked. SetProduct stores the product, writes amount and price, and lets showMarks switch the
 * optional decorations. onStart connects the button to OnClick, which passes the stored product on
 * to the shop. SetProduct therefore has to come before a click can buy something.
 */
#include "economy/shop/BuyCoinSingle.h"

#include "backend/SocialImpl.h"
#include "backend/contents/ProductVO.h"
#include "core/events/EconomyEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "economy/shop/Shop.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(BuyCoinSingle)
REGISTER_QML_TYPE(BuyCoinSingleSale)
REGISTER_QML_TYPE(BuyCoinsSingleDoubleExp)

namespace {

// The bonus is a fraction of the coins, not a percentage: 1000 coins with a bonus of 0.5 give 1000
// + 500 = 1500.
double withBonus(double coins, double purchaseBonus)
{
    return coins + coins * purchaseBonus;
}

} // namespace

void BuyCoinSingleSale::setWasCoins(float coins)
{
    if (m_WasCoinsText)
        m_WasCoinsText->setText(Localization::Localize("was").toUpper() + ' ' + Utils::FormatBalance(coins));
}

void BuyCoinSingleSale::setDiscountPercent(float percent)
{
    if (m_DiscountPercent)
        m_DiscountPercent->setText(Value(percent).text() + "% ");
}

void BuyCoinSingle::onStart()
{
    buyButton()->onClick.add(this, &BuyCoinSingle::OnClick);
}

// onStart and DisableMode both ask here, so the button that is connected is also the one that gets
// disabled.
Ref<Button> BuyCoinSingle::buyButton() const
{
    return m_BuyBtn ? m_BuyBtn.get() : find<Button>();
}

void BuyCoinSingle::SetProduct(const std::shared_ptr<ProductVO>& product, double purchaseBonus,
                               int /*purchasesThisMonth*/, float /*maxLoyaltyPoints*/, float /*loyaltyFactor*/)
{
    // Stored before the check because showMarks and OnClick read the member, not the argument.
    m_Product = product;
    if (!product || product->Price <= 0)
        return destroyObject();
    m_Amount->setText(Utils::FormatBalance(withBonus(product->Amount, purchaseBonus)));
    m_Price->setPlainText(product->PriceWithCurrencyString);
    showMarks(purchaseBonus);
}

void BuyCoinSingle::showMarks(double purchaseBonus)
{
    if (m_BestMark)
        Scene::setActive(m_BestMark, m_Product->IsBest);
    if (m_PopularMark)
        Scene::setActive(m_PopularMark, m_Product->IsPopular);
    if (m_Sale) {
        // The bonus scales both amounts alike and keeps their ratio: with 0.2, a package of 1500
        // that was 1000 shows 1800 against 1200. A discount of 0 hides the label.
        m_Sale->setActive(m_Product->Discount > 0);
        // With the bonus too, so that the two amounts differ by the percentage shown.
        m_Sale->setWasCoins(static_cast<float>(withBonus(m_Product->WasAmount, purchaseBonus)));
        m_Sale->setDiscountPercent(m_Product->Discount);
    }
}

// Keeps the row in place but unusable, whereas SetProduct destroys a row that has nothing to sell.
void BuyCoinSingle::DisableMode()
{
    m_Amount->setKey("not_available");
    m_Price->setText("-");
    buyButton()->setInteractable(false);
    Scene::setActive(m_Icon, false);
}

void BuyCoinSingle::OnClick()
{
    // Announced before the shop is asked, so that news raised from within Buy does not come ahead
    // of the start.
    Events::instance().Raise(UIProductBuyProcessStarted(m_Product));
    SocialEngine::backend().Shop->Buy(m_Product, eBuyInitiator::BuyCoins);
}

#include "moc_BuyCoinSingle.cpp"
