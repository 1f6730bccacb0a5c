#pragma once

#include "engine/base/List.h"

#include <memory>

class PromotionVO;
struct AssetDescription;

/// Gives the promotions that the lobby and the offer screens show.
class IPromotionManager {
public:
    virtual ~IPromotionManager() = default;
    virtual List<std::shared_ptr<PromotionVO>>& Promotions() = 0;
};

/// The promotions of the login reply. The list is the backend client's own, so a removal shows to every holder.
class PromotionManager : public IPromotionManager {
public:
    List<std::shared_ptr<PromotionVO>>& Promotions() override;
    /// The pictures of the promotions that have one.
    List<AssetDescription> PromotionsToDownload();

private:
    List<std::shared_ptr<PromotionVO>>* m_Promotions = nullptr;
};
