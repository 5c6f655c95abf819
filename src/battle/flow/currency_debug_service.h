#pragma once

#include "battle/fwd.h"
#include "engine/scene/component.h"

namespace battle {

class IBattleCurrencyProgress;

/// A developer's tool: two buttons over the screen, "SOFT 1K" for a thousand sugar and "GEM 1K" for a hundred gems.
/// Only a build with the developers' tools places it, on "ui/debug/currency_buttons".
class CurrencyDebugService : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(IBattleCurrencyProgress& currency, GameResourceProvider& resources);

    /// By `count` sugar.
    void AddCurrency();
    void RemoveCurrency();

protected:
    void OnLoad() override;

private:
    int count = 1000;
    IBattleCurrencyProgress* battleCurrencyProgress = nullptr;
    GameResourceProvider* gameResourceProvider = nullptr;
};

}  // namespace battle
