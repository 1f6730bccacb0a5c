// A product as a table, and back. One list of the fields serves both directions.
#include "backend/contents/ProductVO.h"
#include "engine/base/Error.h"

namespace {

using ItemPtr = std::shared_ptr<ProductVO::Item>;

// Product is deduced as const when writing and as mutable when reading, so one list serves both
// visitors. Each string is the key under which the field is stored: renaming one makes records
// already written unreadable for that field, and a field missing here is neither saved nor
// restored.
template <class Product, class Visit> void visitProduct(Product& product, Visit visit)
{
    visit("ID", product.ID);
    visit("Name", product.Name);
    visit("Type", product.Type);
    visit("StoreID", product.StoreID);
    visit("Hash", product.Hash);
    visit("IsFree", product.IsFree);
    visit("Currency", product.Currency);
    visit("Price", product.Price);
    visit("PriceWithCurrencyString", product.PriceWithCurrencyString);
    visit("CurrencyPrice", product.CurrencyPrice);
    visit("IsBest", product.IsBest);
    visit("IsPopular", product.IsPopular);
    visit("Amount", product.Amount);
    visit("Discount", product.Discount);
    visit("WasAmount", product.WasAmount);
    visit("ChipsAmount", product.ChipsAmount);
    visit("ChipsDiscount", product.ChipsDiscount);
    visit("ChipsWasAmount", product.ChipsWasAmount);
    visit("BaseLoyaltyPoint", product.BaseLoyaltyPoint);
    visit("PuzzlePiecesAmount", product.PuzzlePiecesAmount);
    visit("FeatureId", product.FeatureId);
    visit("PurchasedStatus", product.PurchasedStatus);
    visit("StartPurchaseTime", product.StartPurchaseTime);
    visit("CountLeft", product.CountLeft);
    visit("Flag", product.Flag);
    // Items takes the list overloads of the visitor, which in turn call visitItem for each
    // element.
    visit("Items", product.Items);
}

// Picks the fields by the object's real class, not by its Type value. The tested classes don't
// derive from one another, so the order of the branches is free. An item that matches no branch is
// visited without fields, and its record then holds just "Type".
template <class Visit> void visitItem(ProductVO::Item* item, Visit visit)
{
    if (auto* wheel = dynamic_cast<ProductVO::ItemWheel*>(item)) {
        visit("Coins", wheel->Coins);
        visit("WheelId", wheel->WheelId);
        visit("MaxCoinsIndex", wheel->MaxCoinsIndex);
        visit("BlackWedgeIndex", wheel->BlackWedgeIndex);
        visit("BlackWedgeCoins", wheel->BlackWedgeCoins);
    } else if (auto* currency = dynamic_cast<ProductVO::ItemCurrency*>(item)) {
        // ItemCoin and ItemChips both arrive here through their base class. The record tells them
        // apart by its "Type" alone.
        visit("WasAmount", currency->WasAmount);
        visit("Discount", currency->Discount);
        visit("Amount", currency->Amount);
    } else if (auto* pigCoins = dynamic_cast<ProductVO::ItemPigCoins*>(item)) {
        visit("Coins", pigCoins->Coins);
    } else if (auto* extraCoins = dynamic_cast<ProductVO::ItemPigExtraCoins*>(item)) {
        visit("Coins", extraCoins->Coins);
    } else if (auto* spins = dynamic_cast<ProductVO::ItemFreeSpin*>(item)) {
        visit("FreeSpinCount", spins->FreeSpinCount);
    } else if (auto* cards = dynamic_cast<ProductVO::ItemFreeCard*>(item)) {
        visit("FreeCardCount", cards->FreeCardCount);
    } else if (auto* boost = dynamic_cast<ProductVO::ItemDoubleXp*>(item)) {
        visit("DoubleXpDuration", boost->DoubleXpDuration);
    }
}

// The visitor holds a copy of the Dict and sets values through a const member, so this relies on
// copies of a Dict sharing one table. Otherwise the caller's record would stay empty.
struct Writer {
    Dict record;

    template <class T> void operator()(const char* name, const T& field) const { record.set(name, write(field)); }

    // Fields without an overload of their own, such as numbers and strings, convert to Value and
    // end here.
    static Value write(const Value& field) { return field; }
    // "Type" is stored beside the item's own fields because Reader needs it to choose the class
    // before it can read them. The pointer must not be null.
    static Value write(const ItemPtr& item)
    {
        const Dict record{{"Type", item->Type}};
        visitItem(item.get(), Writer{record});
        return record;
    }
    // Calls write for each element, so a List<qint64> becomes an array of plain values and the
    // list of items an array of nested records.
    template <class T> static Value write(const List<T>& list)
    {
        const Array values;
        for (const T& each : list)
            values.add(write(each));
        return values;
    }
};

// The counterpart of Writer: the declared type of the field selects the conversion. A field of a
// new type needs its own overload here before it can join the visited lists.
struct Reader {
    Dict record;

    template <class T> void operator()(const char* name, T& field) const { read(record[name], field); }

    static void read(const Value& value, QString& field) { field = value.text(); }
    static void read(const Value& value, bool& field) { field = value.toBool(); }
    static void read(const Value& value, int& field) { field = value.toInt(); }
    static void read(const Value& value, qint64& field) { field = value.toLong(); }
    static void read(const Value& value, float& field) { field = value.toFloat(); }
    static void read(const Value& value, double& field) { field = value.toDouble(); }
    // The type is restored from its number, for example 2 becomes BankChips. The order of the
    // enum's members is thus part of the record format, and the same holds for the item types
    // below.
    static void read(const Value& value, eProductType& field) { field = static_cast<eProductType>(value.toInt()); }
    static void read(const Value& value, ItemPtr& item)
    {
        // The object has to exist first, since visitItem finds the fields by its class.
        item = ProductVO::Item::ofType(static_cast<ProductVO::Item::TypeEnum>(value["Type"].toInt()));
        // Dropping an unknown item would give back a product that lacks something the player pays
        // for, so the whole read stops.
        if (!item)
            throw Error("Unknown type of product item: " + value["Type"].text());
        visitItem(item.get(), Reader{value.asDict()});
    }
    // Appends a default element and fills it in place. It doesn't clear the list, which must
    // therefore start empty, as it does in a new product or item.
    template <class T> static void read(const Value& value, List<T>& list)
    {
        for (const Value& each : value.asArray())
            read(each, list.emplace_back());
    }
};

} // namespace

Dict ProductVO::toRecord() const
{
    const Dict record;
    visitProduct(*this, Writer{record});
    return record;
}

// Doesn't go through CreateProduct, so ProductList stays as it is. Amount, ChipsAmount and their
// companions come from the record itself and need no InitItemCoin or InitItemChips.
std::shared_ptr<ProductVO> ProductVO::fromRecord(const Dict& record)
{
    const auto product = std::make_shared<ProductVO>();
    visitProduct(*product, Reader{record});
    return product;
}
