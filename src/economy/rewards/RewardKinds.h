// The kinds of reward item. Each is made from one entry of "reward_items", and throws when its data is malformed.
#pragma once

#include "economy/rewards/RewardItem.h"

class LoyaltyVO;
class ProductVO;
class PromotionVO;
class WheelVO;

/// An amount that is added to one of the player's counters, and can be seen flying there.
class CountedReward : public RewardItem {
public:
    void ApplyAndEffect() override;
    QString GetTextMeshIcon() const override { return m_icon; }

protected:
    CountedReward(double amount, QString effect, QString icon = {});

private:
    QString m_effect;
    QString m_icon;
};

class RewardCoin : public CountedReward {
public:
    explicit RewardCoin(const Dict& entry);
    void Apply() override;
};

class RewardChip : public CountedReward {
public:
    explicit RewardChip(const Dict& entry);
    void Apply() override;
};

class RewardFreeSpin : public CountedReward {
public:
    explicit RewardFreeSpin(const Dict& entry);
    void Apply() override;
};

class RewardFreeCard : public CountedReward {
public:
    explicit RewardFreeCard(const Dict& entry);
    void Apply() override;
};

/// Double experience until a given time or, without one, for some seconds more.
class RewardDoubleXp : public RewardItem {
public:
    explicit RewardDoubleXp(const Dict& entry);
    explicit RewardDoubleXp(qint64 expired);
    void Apply() override;
    void ApplyAndEffect() override;

private:
    qint64 m_Expired = 0;
    qint64 m_AddCount = 0;
};

class RewardPiece : public RewardItem {
public:
    explicit RewardPiece(const Dict& entry);
    /// The server has booked the pieces already; the next sign-in lists them as owned.
    void Apply() override {}
    QString GetTextMeshIcon() const override;

    List<int> m_Item;
};

class RewardWheel : public RewardItem {
public:
    explicit RewardWheel(const Dict& entry);
    void Apply() override;
    QString GetTextMeshIcon() const override;
    std::shared_ptr<ProductVO> GetProductVO() const;

private:
    std::shared_ptr<WheelVO> m_Item;
};

class RewardPromotion : public RewardItem {
public:
    explicit RewardPromotion(const Dict& entry);
    void Apply() override;

    std::shared_ptr<PromotionVO> m_Item;
};

/// The player's new loyalty state.
class RewardLoyalty : public RewardItem {
public:
    explicit RewardLoyalty(const Dict& entry);
    void Apply() override;
    QString GetTextMeshIcon() const override;
    std::shared_ptr<LoyaltyVO> LoyaltyItem() const { return m_Item; }

private:
    std::shared_ptr<LoyaltyVO> m_Item;
};

class RewardTrophy : public RewardItem {
public:
    explicit RewardTrophy(int addValue, int totalValue = 0);
    explicit RewardTrophy(const Dict& entry);
    void Apply() override;
    void ApplyAndEffect() override;
    QString GetTextMeshIcon() const override;

    int m_AddValue;
    int m_TotalValue;
};
