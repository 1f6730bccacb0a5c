/*
 * Hands out the backend's promotion list and collects the pictures to download for it.
 */
#include "economy/shop/PromotionManager.h"

#include "backend/SocialImpl.h"
#include "core/assets/AssetDescription.h"
#include "core/root/SocialEngine.h"
#include "economy/offers/PromotionVO.h"

List<std::shared_ptr<PromotionVO>>& PromotionManager::Promotions()
{
    // Looked up on first use, so the manager can be constructed before the backend is asked. Only
    // the address is kept, which requires the backend's list to stay where it is.
    if (!m_Promotions)
        m_Promotions = &SocialEngine::backend().Promotions();
    return *m_Promotions;
}

List<AssetDescription> PromotionManager::PromotionsToDownload()
{
    List<AssetDescription> pictures;
    for (const auto& promotion : Promotions()) {
        if (!promotion->FileURL().isEmpty())
            pictures.push_back(promotion->GetAssetDescription());
    }
    return pictures;
}
