#pragma once

#include "engine/fwd.h"

/// What every part of the game stands on: saves, numbers, scene flow, windows, sound.
namespace core {

using namespace engine;

class AppEventsBroadcaster;
class BaseUserProfileModel;
class DataContainer;
class GameClock;
class GameAudioController;
class HideModalWindowCommandProvider;
class HideWindowCommandProvider;
class PopUpCallbacks;
class SceneLoader;
class ShowModalWindowCommandProvider;
class ShowWindowCommandProvider;
class UIContentScaler;
class VibrationController;
class WindowCatalog;
class WindowStackQuery;

}  // namespace core
