#pragma once

#include "services/fwd.h"
#include "visual/fwd.h"

/// The idle game: the world, its ants, the economy and their screens.
namespace colony {

using namespace services;
using namespace visual;

class AntArmyController;
class AntLevelController;
class AntModel;
class AntPowerModel;
class AntWorldController;
class BaseUpgrade;
class ContentDelivery;
class EconomyModelContainer;
class ExperienceModel;
class FoodParticle;
class GameResourceProvider;
class GrowAntModel;
class LevelUpgrade;
class LocationDatabase;
class LocationModel;
class RefillLimitModel;
class RefillSpeedModel;
class TapFoodModel;

}  // namespace colony
