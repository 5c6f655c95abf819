/*
 * Sets up an engine for one example: the language, the component types, the bindings for the whole
 * project, and then the scene that the caller describes. The movement, quest and rating examples
 * go through ComposeExample, each with a callback that registers its own types and a definition
 * that binds its own services. RegisterExampleComponents instead registers the types of several
 * modules and examples in one call.
 */
#include "examples/example_program.h"

#include "core/installers.h"
#include "core/saves/save_controllers.h"
#include "engine/engine.h"
#include "examples/movement/player_movement_example.h"
#include "examples/quests/example_quest_contoller.h"
#include "examples/rating/example_rate_scene.h"
#include "examples/shop/example_shop.h"
#include "library/quests/quest_module_installer.h"
#include "library/rating/rate_us_installer.h"
#include "library/shop_framework/shop_installers.h"

namespace examples {

void RegisterExampleComponents(ComponentRegistry& registry) {
    library::quests::RegisterComponents(registry);
    library::rating::RegisterComponents(registry);
    library::shop::RegisterComponents(registry);
    registry.Add<ExampleQuestContoller, ExampleRateSceneView, ExampleShopScreen, PlayerMovementExample>();
}

void ComposeExample(Engine& game, const std::function<void(ComponentRegistry&)>& registerComponents,
                    SceneDefinition scene) {
    game.localization.SetCurrentLanguage(game.localization.DeviceLanguage());
    core::RegisterComponents(game.components);
    // The caller's types join the core's here, before the scene that may hold them is loaded.
    registerComponents(game.components);
    game.scenes.OpenProject([](Container& container, Scene& project) {
        core::SaveSystemInstaller::InstallBindings(container);
        core::CommonInstaller::InstallBindings(project);
        core::UserProfileInstaller::InstallBindings(container);
    });
    // Saves when the window closes or loses focus.
    game.scenes.Project().GetContainer().Resolve<core::GameController>();
    // Copied before the definition is moved from: scene.name can no longer be relied on after the
    // next line, and Load needs it.
    const std::string name = scene.name;
    game.scenes.Define(std::move(scene));
    game.scenes.Load(name, LoadMode::Single);
}

}  // namespace examples
