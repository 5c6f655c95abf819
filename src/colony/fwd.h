#pragma once

#include "services/fwd.h"

/// The idle game: the world, its ants, the economy and their screens.
namespace colony {

using namespace services;

class AntPowerModel;
class BaseUpgrade;
class EconomyModelContainer;
class ExperienceModel;
class GameResourceProvider;
class GrowAntModel;
class LevelUpgrade;
class RefillLimitModel;
class RefillSpeedModel;
class TapFoodModel;

}  // namespace colony
