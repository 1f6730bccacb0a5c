/*
 * Filters the backend's popups down to the valid featured ones.
 */
#include "economy/offers/LobbyPromotionModel.h"

#include "backend/SocialImpl.h"
#include "backend/contents/PopupVO.h"
#include "core/root/SocialEngine.h"

List<std::shared_ptr<PopupVO>> LobbyPromotionModel::PopupItem() const
{
    if (!SocialEngine::hasBackend())
        return {};
    // A copy, so removing entries leaves the backend's list whole.
    auto popups = SocialEngine::backend().PopupVOs();
    popups.removeIf([](const auto& popup) { return !popup->IsValid(PopupVO::eTriggerType::featured, -1); });
    return popups;
}
