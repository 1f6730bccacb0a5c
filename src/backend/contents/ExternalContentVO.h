#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <QDateTime>

class ProductVO;
struct AssetDescription;

/// A moment that the server names in a text, read once when the text arrives. Empty when the text is.
class ServerTime {
public:
    ServerTime() = default;
    /// Throws when a text that is not empty names no moment.
    ServerTime(const QString& text);
    ServerTime(const char* text) : ServerTime(QString(text)) {}

    bool isEmpty() const { return !m_Moment; }
    const QString& text() const { return m_Text; }
    /// Throws when empty.
    QDateTime moment() const;

private:
    QString m_Text;
    std::optional<QDateTime> m_Moment;
};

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
    ServerTime DisplayStartTime;
    ServerTime DisplayEndTime;
    ServerTime StartInTime;
    ServerTime EndInTime;
    /// Not empty for a timed offer.
    QString TimerSeconds;
    double ExpiredTime = 0;
    double CDEndTime = 0;
    int OpenMachineID = -1;
    List<Art> Arts;
    List<std::shared_ptr<ProductVO>> ProductList;
};
