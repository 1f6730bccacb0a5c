// Opening the server's offers that a trigger makes due.
#pragma once

#include "backend/contents/PopupVO.h"

class PromotionVO;

/// The openers that the lobby, the header and the piggy bank run, each in an order of its own. A content is due when
/// one of its triggers is of the type and, for the triggers bound to a game, names that game or any.
namespace OfferPasses {

using Trigger = PopupVO::eTriggerType;

/// Each valid three-offer that is open, logged with `logPrefix` and its file name.
void openThreePos(Trigger trigger, int gameId, const QString& logPrefix);
/// The same over the rolling offers.
void openSuperOffers(Trigger trigger, int gameId, const QString& logPrefix);
/// The shop's promotions that are valid; empty while the shop has none.
List<std::shared_ptr<PromotionVO>> validPromotions(Trigger trigger, int gameId);
/// Each valid promotion, without a time test. Answers whether any opened.
bool openPromotions(Trigger trigger, int gameId, const QString& logPrefix);
/// Each server popup that is valid and within its display window.
void openPopups(Trigger trigger, int gameId, const QString& logPrefix);
/// Queues the piggy bank's popup when it is valid and has not expired.
void openPiggyBank(Trigger trigger, int gameId);

/// What a banner's tap opens of the offers: the piggy bank (whatever its time), or the promotions, rolling offers or
/// three-offers of that feature id, these two while open. False for a behaviour that opens no offer.
bool openFeatured(PopupVO::eOnClickBehaviour behaviour, const QString& featureId);

} // namespace OfferPasses
