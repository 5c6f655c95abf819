#pragma once

#include "boosters/fwd.h"
#include "engine/async/task.h"

namespace boosters {

/// How the skins window buys a paid skin. The shop binds it; without it no skin is offered for sale.
class ISkinShop {
public:
    virtual ~ISkinShop() = default;
    /// The localisation term of its price.
    virtual std::string PriceOf(const std::string& product) const = 0;
    /// True if the product was granted.
    virtual Task<bool> Purchase(std::string product) = 0;
};

}  // namespace boosters
