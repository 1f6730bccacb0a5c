#pragma once

#include "backend/contents/ExternalContentVO.h"

/// The offer of a free or a paid spin of the prize wheel.
class WheelVO : public ExternalContentVO, public std::enable_shared_from_this<WheelVO> {
public:
    bool Init(const Dict& entry) override;
    /// The first product whose time has come, or else the first; none outside the display window.
    std::shared_ptr<ProductVO> GetOpenProduct() const override;

    /// Queues the free or the paid wheel's popup, which keeps this offer while it is shown.
    void CreateWheelPopup();
    /// The product can be spun again from `newTime`, on the server clock.
    void OnSpinSuccess(const QString& productId, double newTime);

    /// None when the offer has no products.
    std::shared_ptr<ProductVO> GetProductVoForIndex(int index) const;
    List<qint64> GetCoinsForIndex(int index) const;
    List<qint64> GetWheelCoins() const;
};
