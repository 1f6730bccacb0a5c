// What the store can sell beside the coin bank: a feature that sells a product declares a seller for it in its own
// file.
#pragma once

#include "sandbox/frame/Registered.h"
#include "sandbox/http/Backend.h"

#include <optional>

namespace sandbox {

///     const Seller wheels({.find = productOfHash, .deliver = giveBoughtWheel});
struct Seller : Registered<Seller> {
    struct Hooks {
        /// The product of the login reply that the purchase's hash names, if this seller has it. It carries
        /// "product_id" and "googlePlayID".
        std::function<std::optional<Json>(Call&, const QString& hash)> find;
        /// Gives the player what was paid for, once for each order, and may add to the reply.
        std::function<void(Call&, const Json& product)> deliver;
    };
    explicit Seller(Hooks hooks) : hooks(std::move(hooks)) {}

    Hooks hooks;
};

} // namespace sandbox
