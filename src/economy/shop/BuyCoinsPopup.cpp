/*
 * Decides whether the coin shop can open and which popup represents it. BuyCoins first runs
 * checkStore, which explains a refusal in a dialog, and then opens either the downloaded bank or
 * the built-in one. The instance methods serve the popup once it is open: they connect its close
 * button, choose whether the base class's load runs, and announce the player's leaving.
 */
#include "economy/shop/BuyCoinsPopup.h"

#include "account/login/Offline.h"
#include "backend/SocialImpl.h"
#include "backend/contents/BankVO.h"
#include "core/assets/AssetManager.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "economy/shop/Shop.h"
#include "engine/widgets/Controls.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(BuyCoinsPopup)

namespace {

void openBank()
{
    const Ref<AssetManager> assets = AssetManager::instance;
    // Without the downloaded bundle the built-in popup opens at once, and the bank's name is never
    // asked for.
    if (!assets->BankAssetBundleDownloaded()) {
        PopupManager::GetInstance()->AddPopup("popup_bank");
        return;
    }
    const QString name = SocialEngine::backend().BankVO()->Name;
    const auto show = [](const Template& bank) { PopupManager::GetInstance()->ShowPopup(bank); };
    // The bank's name serves as both bundle and asset name. The callback captures nothing, so it
    // can run after this function has returned.
    assets->startTask(assets->GetAssetBundleByName(name, name, show));
}

} // namespace

void BuyCoinsPopup::BuyCoins()
{
    if (checkStore(true))
        openBank();
}

bool BuyCoinsPopup::checkStore(bool allowBackgroundClose)
{
    // When this refuses, the state of the shop is not looked at, so no second dialog follows.
    if (Offline::Refuses("offline_shop_text"))
        return false;
    const std::shared_ptr<Shop> shop = SocialEngine::backend().Shop;
    // A shop that does not exist yet counts as INIT: the player reads that billing is not ready,
    // and the answer is false.
    const Shop::eShopState state = shop ? shop->GetState() : Shop::eShopState::INIT;
    if (state == Shop::eShopState::BILLING_NOT_SUPPORT)
        showPopup("billing_not_support_title", "billing_not_support_text", allowBackgroundClose);
    else if (state == Shop::eShopState::INIT)
        showPopup("billing_not_init_title", "billing_not_init_text", allowBackgroundClose);
    return state == Shop::eShopState::BILLING_SUPPORT;
}

void BuyCoinsPopup::showPopup(const QString& titleKey, const QString& textKey, bool allowBackgroundClose)
{
    // Must come before the dialog is added, or the dialog would be closed along with the rest.
    PopupManager::GetInstance()->CloseAll();
    ComPopupUtils::AddTextDialoguePopup(titleKey, textKey, "OK", allowBackgroundClose, false);
}

void BuyCoinsPopup::onStart()
{
    if (m_CloseBtn)
        m_CloseBtn->onClick.add(this, &BuyCoinsPopup::ClosePopup);
}

void BuyCoinsPopup::load()
{
    // With defaultAnim off, the base class's load is skipped altogether.
    if (defaultAnim)
        BasicPopup::load();
}

void BuyCoinsPopup::OnClick()
{
    ClosePopup();
    Events::instance().Raise(UIShopClose(), 0.3f);
}

#include "moc_BuyCoinsPopup.cpp"
