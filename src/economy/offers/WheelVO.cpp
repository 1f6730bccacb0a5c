/*
 * Reads a prize wheel's offer, picks the product to spin and opens the matching popup. Init takes
 * a single product, a list or both. OnSpinSuccess moves a product's StartPurchaseTime, which
 * GetOpenProduct compares with the server time, so after a spin the choice can pass to another
 * product.
 */
#include "economy/offers/WheelVO.h"

#include "backend/contents/ProductVO.h"
#include "core/storage/Storage.h"
#include "economy/offers/OfferRules.h"
#include "economy/wheels/WheelController.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"

namespace {

List<qint64> wheelCoinsOf(const std::shared_ptr<ProductVO>& product)
{
    return product ? product->GetWheelCoins() : List<qint64>();
}

} // namespace

bool WheelVO::Init(const Dict& entry)
{
    if (!ExternalContentVO::Init(entry))
        return false;
    const Value wheelId = entry.get("wheel_id");
    // An id that is not text, such as a number, is left empty and not converted.
    ID = wheelId.isText() ? wheelId.text() : QString();

    if (const Value single = entry.get("product"); !single.isNull()) {
        const auto product = ProductVO::CreateProduct(single.tryDict().value_or(Dict()), eProductType::Promotion, Name);
        if (!product)
            return false;
        ProductList.push_back(product);
    }
    // Without a list the offer stands only if the single product was added; with one,
    // addOfferProducts decides.
    return entry.get("products").isNull() ? !ProductList.empty() : addOfferProducts(*this, entry);
}

std::shared_ptr<ProductVO> WheelVO::GetOpenProduct() const
{
    if (ProductList.empty() || !GetOpenForTime())
        return nullptr;
    const double now = Storage::GetInstance().ServerTime;
    const auto ready = ProductList.firstWhere([now](const auto& product) { return product->StartPurchaseTime <= now; });
    // At server time 300, start times of 500 and 100 give the second product. With 500 and 400
    // none is ready and the first is returned, so a result does not prove that a spin is due.
    return ready ? ready : ProductList.front();
}

// The offer must be owned by a shared_ptr, since shared_from_this throws otherwise. The popup is
// chosen by the first product, whatever its start time.
void WheelVO::CreateWheelPopup()
{
    const auto product = GetProductVoForIndex(0);
    if (!product)
        return;
    // The wheel is free if the offer has another type or if the product carries the gift flag.
    const bool isPaid = Type == TypeEnum::wheel_purchased && product->Flag != "gift_free_wheel";
    // A wheel won as a reward is no record of the login reply: the popup holds the offer itself.
    const auto onLoad = [product, isPaid, self = shared_from_this()](BasicPopup* popup) {
        if (!popup)
            return;
        if (auto* wheel =
                Scene::findInChildren<HourlyBonus::WheelController>(popup->item(), Scene::Search::WithInactive)) {
            wheel->SetPurchasedWheel(product);
            if (isPaid)
                wheel->InitUseExternalData(self);
            else
                wheel->InitFreeWheel();
        }
        EffectManager::getInstance()->removeByName(EffectNameConstants::m_EffectWait);
    };
    PopupManager::GetInstance()->AddPopupAssetBundle(isPaid ? "popup_prize_paid_wheel" : "popup_prize_wheel", onLoad,
                                                     false);
}

void WheelVO::OnSpinSuccess(const QString& productId, double newTime)
{
    if (const auto product = ProductList.firstWhere([&](const auto& each) { return each->ID == productId; }))
        product->StartPurchaseTime = newTime;
}

std::shared_ptr<ProductVO> WheelVO::GetProductVoForIndex(int index) const
{
    return ProductList.empty() ? nullptr : ProductList[index];
}

List<qint64> WheelVO::GetCoinsForIndex(int index) const
{
    return wheelCoinsOf(GetProductVoForIndex(index));
}

List<qint64> WheelVO::GetWheelCoins() const
{
    return wheelCoinsOf(GetOpenProduct());
}
