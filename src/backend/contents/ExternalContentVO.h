#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <QDateTime>

class ProductVO;
struct AssetDescription;

/// Something the server offers outside the game itself: a shop, an offer, a popup, a bonus link, a wheel.
class ExternalContentVO : public Tracked {
public:
    enum class TypeEnum {
        none,
        po,
        bank,
        bank_graphics,
        popup,
        bonus,
        wheel,
        reward_wheel,
        wheel_purchased,
        variables,
        pig_bank,
        ad,
        chipbank,
        rolling_po,
        three_po
    };

    /// The content's picture in one language.
    struct Art {
        QString Language;
        QString Url;
    };

    virtual ~ExternalContentVO() = default;
    /// The member of exactly that name.
    static std::optional<TypeEnum> typeNamed(const QString& name);
    /// An empty record of the type's class; null for a type that has none.
    static std::shared_ptr<ExternalContentVO> FactoryCreate(TypeEnum type);
    /// The moment that a display or countdown text names, in UTC. Throws when it names none.
    static QDateTime parseTime(const QString& text);

    /// False when the entry cannot be used.
    virtual bool Init(const Dict& entry);
    /// The product on offer when the content is opened, or null.
    virtual std::shared_ptr<ProductVO> GetOpenProduct() const { return nullptr; }
    /// Whether the content may be shown now.
    virtual bool GetOpenForTime() const;

    /// The picture for the player's language.
    QString FileURL() const;
    QString FileName() const;
    AssetDescription GetAssetDescription() const;

    QString ID;
    TypeEnum Type = TypeEnum::none;
    QString Name;
    QString DisplayStartTime;
    QString DisplayEndTime;
    QString StartInTime;
    QString EndInTime;
    /// Not empty for a timed offer.
    QString TimerSeconds;
    double ExpiredTime = 0;
    double CDEndTime = 0;
    int OpenMachineID = -1;
    List<Art> Arts;
    List<std::shared_ptr<ProductVO>> ProductList;
};
