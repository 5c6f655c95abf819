/*
 * Turns a prize into what the player receives, sending it to the colony's resources, the chest,
 * the auto-click booster or back to the wheel as spins. CanPay lets a caller rule a prize out
 * before the draw, since ActivatePrize does not check again.
 */
#include "boosters/wheel/wheel_prize_activator.h"

#include "boosters/boosters/booster_model_container.h"
#include "boosters/skins/chest/ant_with_chest_bonus_model.h"
#include "boosters/wheel/wheel_window_model.h"
#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"

namespace boosters {

SuperNumber WheelPrizeActivator::Amount(const WheelPrizeConfig& prize) const {
    // A food prizeValue of 0.5 with a highest upgrade price of 1000 comes to 500.
    if (prize.type == PrizeType::Food) return economy.GetHighestUpgradePrice() * prize.prizeValue;
    return prize.prizeValue;
}

bool WheelPrizeActivator::CanPay(const WheelPrizeConfig& prize) const {
    return prize.type != PrizeType::Skin || chest.HasCardsToGive();
}

void WheelPrizeActivator::ActivatePrize(const WheelPrizeConfig& prize, int multiplier) {
    const auto times = static_cast<float>(multiplier);
    switch (prize.type) {
        case PrizeType::Food:
            resources.AddResource(ResourceType::food, Amount(prize) * times);
            break;
        case PrizeType::Gems:
            resources.AddResource(ResourceType::gem, prize.prizeValue * times);
            break;
        case PrizeType::Skin:
            // The first argument is false for multipliers 1 and 2 and true from 3 up.
            chest.GetCards(multiplier > 2, multiplier);
            break;
        case PrizeType::AutoClick:
            boosters.AutoClickModel().AddDuration(prize.prizeValue.Value * times);
            break;
        case PrizeType::Spin:
            // The value is cut to whole spins before multiplying: 2.5 at multiplier 3 gives 6, not
            // 7.
            wheel.AddSpins(multiplier * static_cast<int>(prize.prizeValue.Value));
            break;
    }
}

}  // namespace boosters
