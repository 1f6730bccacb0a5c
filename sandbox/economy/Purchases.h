// What every verification of a store purchase shares, whichever product it is for.
#pragma once

#include "sandbox/http/Backend.h"

namespace sandbox {

struct Order {
    QString id;
    QString storeId;
};

/// A real backend asks the store about the purchase token. The desktop store's is a checksum of the order.
Order orderOnReceipt(const Call& call);
/// Naming the store id makes it a verdict, on which the client finishes the transaction.
void turnDown(Call& call, const Order& order, const QString& why);
/// Pays an order once: `payOut` runs the first time, a repeat pays nothing. False, with the verdict given, for an
/// order that another player was credited with.
bool creditOnce(Call& call, const Order& order, const std::function<void()>& payOut);

/// Verifies the purchase of a product of an offer, if the call's hash names one; false when it names none.
bool sellOffer(Call& call, const Order& order);
/// Claims a free product of an offer once, if the call's hash names one; false when it names none.
bool claimFreeOffer(Call& call);

/// Puts the piggy bank's share of a ticket into it, up to its capacity.
void feedPiggyBank(Sandbox& sandbox, Player& player, qint64 ticket);

} // namespace sandbox
