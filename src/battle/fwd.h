#pragma once

#include "boosters/fwd.h"

namespace core {
class GameAudioController;
class VibrationController;
}  // namespace core

/// The arena: the player's ants against the armies of other insects, level after level, for sugar.
namespace battle {

using namespace boosters;

class PlayableEntity;
class PlayableEntityAnimator;
class State;
class StateGraph;

}  // namespace battle
