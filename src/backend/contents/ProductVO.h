#pragma once

#include "engine/base/Value.h"

class LoyaltyVO;

enum class eProductType {
    BankCoins,
    Promotion,
    BankChips,
    PromotionChips,
    PromotionCoins,
    PromotionCoinsAndChips,
    RollingPo,
    ThreePo,
    Wheel
};
/// The member's name, which is what the backend is sent.
QString nameOf(eProductType type);

/// Something the player can buy: its identity in the store, its price, and the items it gives.
class ProductVO {
public:
    class Item {
    public:
        enum class TypeEnum {
            wheel,
            XP,
            coins,
            pig_coins,
            pig_extra_coin,
            chips,
            free_spin,
            free_card,
            scratch_card,
            double_xp,
            puzzle,
            loyalty
        };

        virtual ~Item() = default;
        /// An empty item of the entry's "type"; null for a type that has no class.
        static std::shared_ptr<Item> FactoryCreate(const Dict& entry);
        static std::shared_ptr<Item> ofType(TypeEnum type);
        virtual bool Init(const Dict& entry) = 0;

        TypeEnum Type = TypeEnum::wheel;
    };

    struct ItemWheel : Item {
        static constexpr int k_Wedges = 16;

        bool Init(const Dict& entry) override;
        int GetMaxIndex() const { return MaxCoinsIndex == -1 ? 0 : MaxCoinsIndex; }
        qint64 GetMaxValue() const;
        qint64 GetBlackWedgeMaxValue() const;
        bool GetIsBlackWedge() const { return !BlackWedgeIndex.empty(); }

        List<qint64> Coins;
        QString WheelId;
        int MaxCoinsIndex = -1;
        List<int> BlackWedgeIndex;
        List<qint64> BlackWedgeCoins;
    };
    /// An amount of one currency.
    struct ItemCurrency : Item {
        bool Init(const Dict& entry) override;

        float WasAmount = 0;
        float Discount = 0;
        double Amount = 0;
    };
    struct ItemCoin : ItemCurrency {};
    struct ItemChips : ItemCurrency {};
    struct ItemPigCoins : Item {
        /// Also stores the amount as the piggy bank's.
        bool Init(const Dict& entry) override;
        double Coins = 0;
    };
    struct ItemPigExtraCoins : Item {
        bool Init(const Dict& entry) override;
        double Coins = 0;
    };
    struct ItemFreeSpin : Item {
        bool Init(const Dict& entry) override;
        int FreeSpinCount = 0;
    };
    struct ItemFreeCard : Item {
        bool Init(const Dict& entry) override;
        int FreeCardCount = 0;
    };
    struct ItemDoubleXp : Item {
        bool Init(const Dict& entry) override;
        /// In seconds.
        qint64 DoubleXpDuration = 0;
    };

    static constexpr const char* STORE_KEY = "googlePlayID";
    /// Every product made since sign-in. It is the shop's catalogue.
    static List<std::shared_ptr<ProductVO>> ProductList;

    virtual ~ProductVO() = default;
    /// Makes a product and adds it to `ProductList`; null for an entry without store id, hash or items.
    static std::shared_ptr<ProductVO> CreateProduct(const Dict& entry, eProductType type, const QString& namePrefix);
    /// The reading half of `CreateProduct`, for a subclass. It adds nothing to `ProductList`.
    bool read(const Dict& entry, eProductType type, const QString& namePrefix);

    /// Every field and item, for keeping the product while it is being bought. `fromRecord` throws on anything else.
    Dict toRecord() const;
    static std::shared_ptr<ProductVO> fromRecord(const Dict& record);

    /// The first item of that class, or null.
    template <class T> std::shared_ptr<T> item() const
    {
        for (const auto& each : Items) {
            if (auto found = std::dynamic_pointer_cast<T>(each))
                return found;
        }
        return nullptr;
    }
    void InitItemCoin();
    void InitItemChips();
    std::shared_ptr<ItemWheel> GetItemWheel() const { return item<ItemWheel>(); }
    List<qint64> GetWheelCoins() const;
    /// The loyalty points that buying this earns.
    float GetProductPurchaseLP(int purchasesThisMonth, float maxPoints, float factor) const;
    float GetProductPurchaseLP(const LoyaltyVO& loyalty) const;

    QString ID;
    QString Name;
    eProductType Type = eProductType::BankCoins;
    QString StoreID;
    QString Hash;
    bool IsFree = false;
    QString Currency;
    float Price = 0;
    QString PriceWithCurrencyString;
    float CurrencyPrice = 0;
    bool IsBest = false;
    bool IsPopular = false;
    double Amount = 0;
    float Discount = 0;
    float WasAmount = 0;
    double ChipsAmount = 0;
    float ChipsDiscount = 0;
    float ChipsWasAmount = 0;
    float BaseLoyaltyPoint = 0;
    int PuzzlePiecesAmount = 0;
    QString FeatureId;
    bool PurchasedStatus = false;
    /// The server time from which it may be bought; 0 for always.
    double StartPurchaseTime = 0;
    int CountLeft = 0;
    QString Flag;
    List<std::shared_ptr<Item>> Items;
};
