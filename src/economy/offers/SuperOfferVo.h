#pragma once

#include "backend/contents/PopupVO.h"
#include "backend/contents/ProductVO.h"
#include "engine/time/Timer.h"

enum class eLanguageCode;

/// Bits that say what a locked product hides.
enum eSuperOfferStyle { LockRewardMsg = 1, LockRewardAvatar = 2, BuyBtnLock = 4 };
enum class eSuperOfferStatus { Lock, UnLock, Purchased };

/// One product of a super offer. Whatever its entry lacks is empty, 0 or false.
class SuperOfferProductVo : public ProductVO {
public:
    SuperOfferProductVo(const Dict& entry, eProductType type, const QString& offerName);

    bool GetIsLock() const { return m_SuperOfferStatus == eSuperOfferStatus::Lock; }
    bool GetIsPurchased() const { return m_SuperOfferStatus == eSuperOfferStatus::Purchased; }
    void BuySuccess();
    void UnlockProduct();
    QString GetTitle(eLanguageCode) const { return "Title"; }
    QString GetMsg(eLanguageCode) const { return "Msg"; }

    /// Of `eSuperOfferStyle`.
    int m_SuperOfferStyle = 0;
    eSuperOfferStatus m_SuperOfferStatus = eSuperOfferStatus::UnLock;
    int m_Position = 0;
    /// In this run.
    int m_PurchasesCount = 0;

private:
    void readStatus(const Dict& entry);
};

/// An offer of several products: a rolling offer unlocks them one after another, a three-offer shows them side by side.
class SuperOfferVo : public ExternalContentVO {
public:
    using Product = std::shared_ptr<SuperOfferProductVo>;

    SuperOfferVo() = default;
    SuperOfferVo(TypeEnum type, const Dict& entry);

    bool Init(const Dict& entry) override;
    bool GetOpenForTime() const override;
    /// A rolling offer also closes once all of it is bought.
    bool GetIsOpen() const;
    bool IsValid(PopupVO::eTriggerType type, int gameId) const;

    /// The seconds until the offer, and until its cool-down, ends.
    double GetExpiredTime() const;
    double GetCooldownEndTime() const;
    /// When an end that lies ahead comes, the backend is asked for the offer's new times.
    void UpdateCooldownEndTime(qint64 cooldownEnd);

    /// The first product with that id, or none.
    Product findProduct(const QString& productId) const;
    void OnBuySuccess(const QString& productId);
    /// A three-offer's products can be bought again, so nothing changes.
    void OnBuyThreePoSuccess(const QString& /*productId*/) {}
    void UnlockProduct(int index);
    void UnLockProduct(const Product& product);
    void UnLockProduct(const QString& productId) { UnLockProduct(findProduct(productId)); }

    QString FeatureId;
    List<PopupVO::Trigger> Triggers;
    PopupVO::eOnClickBehaviour ClickBehaviour = PopupVO::eOnClickBehaviour::none;
    /// The player's marketing segment.
    QString Segment;
    List<Product> SuperOfferDataList;
    eProductType ProductType = eProductType::RollingPo;

private:
    void addProduct(const Dict& entry);
    void askForTimer() const;

    Timer timer;
};
