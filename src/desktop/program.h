#pragma once

#include <functional>
#include <string>

#include "desktop/fwd.h"
#include "engine/host/file_system.h"

namespace desktop {

/// Puts a game into a new engine: registers its components, defines its scenes and starts the first.
using Composer = std::function<void(Engine&)>;

/// What a shell runs: the game, or one of the examples.
struct Program {
    /// Also the name of its default data folder.
    std::string name;
    std::string title;
    Composer compose;
    /// The key of the sprite that the window shows as its icon.
    std::string icon = "icons/ant";
};

std::string Version();
/// The baked assets, which lie beside the folder of the running program.
Path AssetFolder();
/// Throws for a JSON asset that cannot be parsed, so that a damaged installation is found before anything is saved.
void CheckAssets();
/// Runs the body of a `main`. An error becomes one line on standard error and the exit code 1.
int RunMain(const std::string& programName, const std::function<int()>& body);

}  // namespace desktop
