/*
 * Plays a shop whose orders survive a restart. A payment is written to a ledger file before the
 * listener hears of it, and is struck out when the listener answers Complete or confirms it later;
 * what remains is delivered again at the next start. Products are built anew from the catalogue
 * and the ledger, so the file is the one record of what is pending. initialize has to come first,
 * since it sets the listener and the consumables that the rest works with.
 */
#include "platform/desktop/DesktopStore.h"

#include "engine/app/Config.h"
#include "engine/base/Files.h"
#include "engine/time/Time.h"
#include "platform/desktop/SystemSheet.h"

#include <QCryptographicHash>
#include <QUuid>

PROVIDE_SERVICE(Store, DesktopStore);

namespace {

/// Apart from the game's preferences, which signing out wipes.
QString ledgerPath()
{
    return Config::current().dataPath("store-ledger.json");
}

bool writeLedger(const Dict& pending)
{
    // The receipts name the account, so the file is readable by its owner only.
    return Files::write(ledgerPath(), Value(pending).toJson(), Files::Readers::OwnerOnly);
}

QString jsonText(const Dict& table)
{
    return QString::fromUtf8(Value(table).toJson());
}

Value parsed(const QByteArray& json)
{
    // Text that is not JSON gives a null Value, so a missing or damaged ledger reads as one
    // without purchases.
    return Value::fromJson(json).value_or(Value());
}

QString newReceipt(const QString& productId, const QString& accountId)
{
    // Not from the game's dice: two runs with one seed must not place the same order.
    const QString orderId = "DESK." + QUuid::createUuid().toString(QUuid::Id128);
    // There is no store for a backend to ask, so the token is a checksum that the sandbox can work out by itself.
    const QByteArray token = QCryptographicHash::hash((orderId + ' ' + productId).toUtf8(), QCryptographicHash::Sha256);
    const Dict purchase{{"orderId", orderId},
                        {"productId", productId},
                        {"purchaseTime", Time::utcNow().toMSecsSinceEpoch()},
                        {"purchaseToken", QString::fromLatin1(token.toHex())},
                        {"obfuscatedAccountId", accountId}};
    // The purchase is wrapped as text twice: parse the receipt, then Payload, then json to reach
    // productId. TransactionID stands outside as well, so that describe finds it after a single
    // parse.
    return jsonText({{"TransactionID", orderId}, {"Payload", jsonText({{"json", jsonText(purchase)}})}});
}

PurchaseFailure failureOf(const QString& answer)
{
    if (answer == "cancel")
        return PurchaseFailure::UserCancelled;
    if (answer == "decline")
        return PurchaseFailure::PaymentDeclined;
    // Whatever is left ends as Unknown: the answer "fail", and also a "pay" whose ledger entry
    // could not be written.
    return answer == "duplicate" ? PurchaseFailure::DuplicateTransaction : PurchaseFailure::Unknown;
}

} // namespace

DesktopStore::DesktopStore() : m_catalogue(parsed(Files::read(":/data/desktop-store.json").value_or(""))) {}

Dict DesktopStore::pendingPurchases()
{
    return parsed(Files::read(ledgerPath()).value_or("")).tryDict().value_or(Dict());
}

void DesktopStore::initialize(const Configuration& configuration, StoreListener& listener, const Owner& owner)
{
    m_configuration = configuration;
    m_listener = &listener;
    m_listenerOwner = owner;
    // Waits a frame, so the listener is not called from inside initialize.
    Timer::nextFrame(owner, [this] { start(); });
}

void DesktopStore::start()
{
    if (Config::current().value("desktop.storeUnavailable").tryBool().value_or(false))
        return m_listener->OnInitializeFailed(StoreStartFailure::PurchasingUnavailable, "The store is switched off");
    if (std::ranges::none_of(products(), &StoreProduct::availableToPurchase))
        return m_listener->OnInitializeFailed(StoreStartFailure::NoProductsAvailable);

    // deliver waits a frame, so the listener hears OnInitialized before it gets these older
    // purchases, although the loop stands first. A purchase whose product is not among the
    // consumables stays in the ledger.
    for (const QString& productId : pendingPurchases().keys()) {
        if (m_configuration.consumables.contains(productId))
            deliver(productId);
    }
    m_listener->OnInitialized(*this, *this);
}

List<StoreProductPtr> DesktopStore::products() const
{
    const Dict pending = pendingPurchases();
    List<StoreProductPtr> all;
    for (const QString& productId : m_configuration.consumables)
        all.push_back(describe(productId, pending));
    return all;
}

StoreProductPtr DesktopStore::describe(const QString& productId, const Dict& pending) const
{
    // An id without a listing is still described, but as not available, which initiatePurchase
    // answers with ProductUnavailable.
    const Value listing = m_catalogue["products"].get(productId);
    const QString receipt = pending.get(productId).text();
    return std::make_shared<StoreProduct>(StoreProduct{
        .id = productId,
        .localizedPrice = listing.get("price").tryDouble().value_or(0),
        .localizedPriceString = listing.get("priceText").text(),
        .isoCurrencyCode = listing.isNull() ? QString() : m_catalogue["currency"].text(),
        .availableToPurchase = !listing.isNull(),
        .transactionID = parsed(receipt.toUtf8()).get("TransactionID").text(),
        .receipt = receipt,
    });
}

void DesktopStore::initiatePurchase(const StoreProduct& product)
{
    if (!product.availableToPurchase)
        return refuse(product.id, PurchaseFailure::ProductUnavailable);
    // The ledger is keyed by product id and holds one receipt for each, so a second order has to
    // wait until the first is confirmed.
    if (pendingPurchases().contains(product.id))
        return refuse(product.id, PurchaseFailure::DuplicateTransaction);
    if (const QString answer = Config::current().value("desktop.storeAnswer").text(); !answer.isEmpty())
        return settle(product.id, answer);

    const QString pay = "Pay " + product.localizedPriceString;
    SystemSheet::show(m_catalogue["products"][product.id]["title"].text(), "This is a test purchase. No money moves.",
                      {{"pay", pay}, {"fail", "Let it fail"}, {"cancel", "Cancel"}},
                      std::bind_front(&DesktopStore::settle, this, product.id));
}

void DesktopStore::settle(const QString& productId, const QString& answer)
{
    // The ledger is written before the delivery is queued, so a run that ends in between finds the
    // order again at its next start.
    if (answer == "pay" && takePayment(productId))
        deliver(productId);
    else
        refuse(productId, failureOf(answer));
}

bool DesktopStore::takePayment(const QString& productId) const
{
    const Dict pending = pendingPurchases();
    pending.add(productId, newReceipt(productId, m_configuration.obfuscatedAccountId));
    return writeLedger(pending);
}

void DesktopStore::deliver(const QString& productId)
{
    // The product is described now, with its new receipt, and not a frame later. Any answer but
    // Complete leaves the entry in the ledger for a later confirmPendingPurchase.
    Timer::nextFrame(m_listenerOwner, [this, listener = m_listener, product = describe(productId, pendingPurchases())] {
        if (listener->ProcessPurchase(product) == StoreListener::Processing::Complete)
            confirmPendingPurchase(*product);
    });
}

void DesktopStore::refuse(const QString& productId, PurchaseFailure reason)
{
    // The empty table keeps the receipt out: a refused purchase carries no transaction, even while
    // an earlier order of the same product is pending.
    Timer::nextFrame(m_listenerOwner, [listener = m_listener, product = describe(productId, {}), reason] {
        listener->OnPurchaseFailed(product, reason);
    });
}

void DesktopStore::confirmPendingPurchase(const StoreProduct& product)
{
    // A late confirmation of an earlier order must not finish a newer one of the same product.
    const Dict pending = pendingPurchases();
    // If order A was confirmed and B bought since, a repeated confirmation of A meets B's
    // TransactionID and changes nothing. The file is written only when an entry was really
    // removed.
    if (describe(product.id, pending)->transactionID == product.transactionID && pending.remove(product.id))
        writeLedger(pending);
}
