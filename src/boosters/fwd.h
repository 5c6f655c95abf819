#pragma once

#include "colony/fwd.h"

namespace core {
class ObjectToRenderTextureRendererController;
}  // namespace core

namespace colony {
class ScreenFlow;
struct TutorSaveData;
struct WorldSaveData;
}  // namespace colony

/// What the colony offers on top of its economy: timed boosters, skins and the wheel of fortune.
namespace boosters {

using namespace colony;

class AllBoosterController;
class AntWithChestBonusModel;
class BaseBooster;
class BoosterModelContainer;
class BoosterSlotContainer;
class WheelPrizeActivator;
class WheelWindowModel;

}  // namespace boosters
