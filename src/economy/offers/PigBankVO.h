#pragma once

#include "backend/contents/PopupVO.h"

/// The piggy bank's offer. The coins saved in it are in the local store.
class PigBankVO : public ExternalContentVO {
public:
    bool Init(const Dict& entry) override;
    std::shared_ptr<ProductVO> GetOpenProduct() const override;

    bool IsExpried() const;
    bool IsValid(PopupVO::eTriggerType type, int gameId) const;
    /// Of the open product; empty without one.
    QString PriceWithCurrencyString() const;
    QString StoreID() const;

    /// The server's entry fills none, so no trigger opens the piggy bank.
    List<PopupVO::Trigger> Triggers;
    /// The capacity in coins.
    double MaxValue = 0;
    /// How long the full pig stays on offer.
    double EffectiveHours = 0;
    /// When the offer ends, in UTC; empty while no countdown runs. It takes the place of the base's number.
    QString ExpiredTime;

private:
    bool readLimits(const Dict& product);
};
