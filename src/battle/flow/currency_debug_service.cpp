/*
 * Gives out currency on demand, by two buttons with fixed amounts or by methods that use the
 * described `count`. Sugar goes through the battle's currency progress and gems through the
 * colony's resources.
 */
#include "battle/flow/currency_debug_service.h"

#include "battle/flow/battle_currency_progress_model.h"
#include "colony/resources/game_resource_provider.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"

namespace battle {

void CurrencyDebugService::Describe(Archive& archive) {
    archive.Field("count", count);
}

void CurrencyDebugService::Construct(IBattleCurrencyProgress& currency, GameResourceProvider& resources) {
    battleCurrencyProgress = &currency;
    gameResourceProvider = &resources;
}

// The amounts here are independent of `count`. The handlers read the injected pointers at the
// click, so `Construct` must have run by then.
void CurrencyDebugService::OnLoad() {
    subscriptions +=
        Find<Button>("softButton")->OnClick.Subscribe([this] { battleCurrencyProgress->AddCurrency(1000); });
    subscriptions += Find<Button>("gemButton")->OnClick.Subscribe([this] {
        gameResourceProvider->AddResource(ResourceType::gem, 100);
    });
}

void CurrencyDebugService::AddCurrency() {
    battleCurrencyProgress->AddCurrency(count);
}

void CurrencyDebugService::RemoveCurrency() {
    battleCurrencyProgress->RemoveCurrency(count);
}

}  // namespace battle
