#pragma once

#include "backend/contents/ExternalContentVO.h"

class RewardItem;

/// A bonus link that the player has not used yet.
class BonusVO : public ExternalContentVO {
public:
    bool Init(const Dict& entry) override;
    bool IsChips() const { return bonusType == "chips"; }

    int Bonus_amount = 0;
    QString Bonus_id;
    QString bonusType;
    List<std::shared_ptr<RewardItem>> RewardItems;
};
