#pragma once

#include "core/fwd.h"
#include "engine/scene/scenes.h"

namespace core {

/// A scene's name is its member's name. The splash scene has none: nothing ever returns to it.
enum class SceneType { Loading = 0, Game = 1, Battle = 2, Ui = 3 };

/// Loads the game's scenes by type. "Game", "Battle" and "Ui" stay loaded together; going from the colony to the
/// battle only changes which is active.
class SceneLoader {
public:
    SceneLoader(Scenes& scenes, Scheduler& scheduler, Log& log) : scenes(scenes), scheduler(scheduler), log(log) {}

    static std::string GetSceneNameByType(SceneType type);

    /// Replaces all loaded scenes.
    void LoadScene(const std::string& name) { scenes.Load(name, LoadMode::Single); }
    /// Ends as soon as the scene is allowed to activate, which it does in the next frame.
    Task<> LoadSceneAsync(SceneType type, LoadMode mode);
    void UnloadSceneAsync(SceneType type) { scenes.Unload(GetSceneNameByType(type)); }
    /// Raises `OnSceneChange` even if that scene is not loaded.
    void SetActiveScene(SceneType type);

    Event<SceneType> OnSceneChange;

private:
    Scenes& scenes;
    Scheduler& scheduler;
    Log& log;
};

}  // namespace core
