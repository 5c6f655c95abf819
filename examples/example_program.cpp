#include "examples/example_program.h"

#include "core/installers.h"
#include "core/saves/save_controllers.h"
#include "engine/engine.h"

namespace examples {

void ComposeExample(Engine& game, const std::function<void(ComponentRegistry&)>& registerComponents,
                    SceneDefinition scene) {
    core::RegisterComponents(game.components);
    registerComponents(game.components);
    game.scenes.OpenProject([](Scene& project) {
        core::SaveSystemInstaller::InstallBindings(project);
        core::CommonInstaller::InstallBindings(project);
        core::UserProfileInstaller::InstallBindings(project);
    });
    // Saves when the window closes or loses focus.
    game.scenes.Project().GetContainer().Resolve<core::GameController>();
    const std::string name = scene.name;
    game.scenes.Define(std::move(scene));
    game.scenes.Load(name, LoadMode::Single);
}

}  // namespace examples
