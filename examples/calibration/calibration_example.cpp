/*
 * Prepares an engine for the calibration scene. Component types are registered first, then the
 * project scope is opened with saves, vibration and audio, and last the single scene is defined
 * and loaded. The battle settings are bound to the scene and not to the project, in the callback
 * that goes with its definition.
 */
#include "examples/calibration/calibration_example.h"

#include "battle/battle_installer.h"
#include "battle/entities/playable_entity_config.h"
#include "battle/entities/playable_spawn_service.h"
#include "battle/entities/unit_state_machine.h"
#include "core/audio/audio_settings.h"
#include "core/audio/game_audio_config.h"
#include "core/audio/game_audio_controller.h"
#include "core/installers.h"
#include "engine/engine.h"
#include "visual/visual_components.h"

namespace examples {

void ComposeCalibrationExample(engine::Engine& game) {
    core::RegisterComponents(game.components);
    visual::RegisterComponents(game.components);
    battle::BattleInstaller::RegisterComponents(game.components);
    game.scenes.OpenProject([](engine::Container& container, engine::Scene& project) {
        core::SaveSystemInstaller::InstallBindings(container);
        core::VibrationInstaller::InstallBindings(container);
        project.BindSettings<core::GameAudioConfig>("settings/game_audio");
        // Offered as IAudioSettings, so that code which asks for the interface need not name the
        // settings type.
        project.BindSettings<core::AudioSettings>("settings/audio").As<core::IAudioSettings>();
        core::AudioInstaller::InstallBindings(container);
        container.Bind<core::GameAudioController>();
    });
    game.scenes.Define({"Calibration", "scenes/battle_calibration", {}, [](engine::Container&, engine::Scene& scene) {
                            scene.BindSettings<battle::PlayableEntityConfigs>("settings/battle/units");
                            scene.BindSettings<battle::StateGraph>("settings/battle/states");
                            scene.BindSettings<battle::PlayableTemplateContainer>("settings/battle/templates");
                        }});
    // Scenes are loaded by name, so this has to stay the same string as in the definition above.
    game.scenes.Load("Calibration", engine::LoadMode::Single);
}

}  // namespace examples
