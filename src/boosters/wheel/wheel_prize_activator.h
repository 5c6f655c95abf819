#pragma once

#include "boosters/wheel/wheel_prizes.h"

namespace boosters {

class AntWithChestBonusModel;

/// Pays a prize of the wheel, multiplied. One for the colony's scene.
class WheelPrizeActivator {
public:
    WheelPrizeActivator(EconomyModelContainer& economy, GameResourceProvider& resources,
                        BoosterModelContainer& boosters, AntWithChestBonusModel& chest, WheelWindowModel& wheel)
        : economy(economy), resources(resources), boosters(boosters), chest(chest), wheel(wheel) {}

    /// Food is a factor of the dearest upgrade; a skin prize gives its cards to the skin that the chest chose last.
    void ActivatePrize(const WheelPrizeConfig& prize, int multiplier);
    /// Whether it would give anything now: cards need a locked free skin to go to.
    bool CanPay(const WheelPrizeConfig& prize) const;
    /// What the prize comes to, before any multiplier, as its sector and result show it.
    SuperNumber Amount(const WheelPrizeConfig& prize) const;

private:
    EconomyModelContainer& economy;
    GameResourceProvider& resources;
    BoosterModelContainer& boosters;
    AntWithChestBonusModel& chest;
    WheelWindowModel& wheel;
};

}  // namespace boosters
