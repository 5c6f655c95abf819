#pragma once

#include "colony/fwd.h"

namespace core {
class ObjectToRenderTextureRendererController;
class WindowsController;
}  // namespace core

namespace colony {
struct WorldSaveData;
}

/// What the colony offers on top of its economy: timed boosters, skins and the wheel of fortune.
namespace boosters {

using namespace colony;

class AllBoosterController;
class BaseBooster;
class BoosterModelContainer;
class BoosterSlotContainer;
class WheelWindowModel;

}  // namespace boosters
