#pragma once

#include <array>

#include "colony/economy/economy_models.h"
#include "colony/economy/experience_model.h"
#include "colony/economy/grow_ant_model.h"
#include "colony/economy/level_upgrades.h"
#include "colony/economy/welcome_back_models.h"

namespace colony {

/// The one way to the colony's economy. It loads the models when it is made, and switches them all when the world
/// loads a location. One for the colony's scene.
class EconomyModelContainer {
public:
    EconomyModelContainer(colony::GrowAntModel& growAnt, colony::TapFoodModel& tapFood, colony::AntPowerModel& antPower,
                          colony::RefillSpeedModel& refillSpeed, colony::RefillLimitModel& refillLimit,
                          GameResourceProvider& resourceProvider, GameRemoteConfig& remoteConfig);

    /// The settings of the models that it owns. Those with remote keys belong to the project.
    void Describe(Archive& archive);
    void Construct(DataContainer& dataContainer, IGemsForAdsModel& gemsForAdsModel, IWheelModel& wheelModel);

    /// All locations share one economy, unless remote configuration gives each its own. `powerMultiplier` is the bonus
    /// of the completed locations.
    void LoadLocationEconomy(const std::string& id, float powerMultiplier);
    /// It sizes most rewards of food. An upgrade with free levels counts as costing nothing.
    SuperNumber GetHighestUpgradePrice() const;

    colony::GrowAntModel& GrowAntModel() const { return growAntModel; }
    colony::TapFoodModel& TapFoodModel() const { return tapFoodModel; }
    colony::AntPowerModel& AntPowerModel() const { return antPowerModel; }
    colony::RefillSpeedModel& RefillSpeedModel() const { return refillSpeedModel; }
    colony::RefillLimitModel& RefillLimitModel() const { return refillLimitModel; }
    colony::ExperienceModel& ExperienceModel() { return experienceModel; }
    const colony::VictoryBonusModel& VictoryBonusModel() const { return victoryBonusModel; }
    colony::WelcomeBackModel& WelcomeBackModel() { return welcomeBackModel; }
    colony::BattleWelcomeBackModel& BattleWelcomeBackModel() { return battleWelcomeBackModel; }
    IWheelModel& WheelModel() const { return *wheelOfFortuneModel; }
    /// Tap food, ant power, refill limit, refill speed.
    std::array<LevelUpgrade*, 4> Upgrades() const {
        return {&tapFoodModel, &antPowerModel, &refillLimitModel, &refillSpeedModel};
    }

private:
    colony::GrowAntModel& growAntModel;
    colony::TapFoodModel& tapFoodModel;
    colony::AntPowerModel& antPowerModel;
    colony::RefillSpeedModel& refillSpeedModel;
    colony::RefillLimitModel& refillLimitModel;
    colony::VictoryBonusModel victoryBonusModel;
    colony::ExperienceModel experienceModel;
    colony::WelcomeBackModel welcomeBackModel;
    colony::BattleWelcomeBackModel battleWelcomeBackModel;
    IWheelModel* wheelOfFortuneModel = nullptr;

    GameResourceProvider& resourceProvider;
    const GameRemoteConfig& remoteConfig;
};

}  // namespace colony
