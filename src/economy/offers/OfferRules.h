// What the offer records have in common.
#pragma once

#include "engine/base/Value.h"

class ExternalContentVO;

/// Adds the products that an offer's entry lists under "products" to the offer. False when the key is absent, or at
/// the first element that makes no product; a value that is not a list adds nothing.
bool addOfferProducts(ExternalContentVO& offer, const Dict& entry);
/// Whether the offer has an end, and the server clock has reached it.
bool hasOfferExpired(const ExternalContentVO& offer);
