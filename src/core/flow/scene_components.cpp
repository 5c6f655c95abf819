/*
 * Two small scene components: one moves its node under the project scene's root, the other passes
 * a button's click on as a request to quit.
 */
#include "core/flow/scene_components.h"

#include "engine/engine.h"
#include "engine/ui/controls/button.h"

namespace core {

void PersistentObject::Awake() {
    GetNode().SetParent(GetEngine().scenes.Project().Root());
}

void MenuCommands::QuitGame() {
    GetEngine().RequestQuit();
}

void MenuCommands::OnLoad() {
    if (auto* button = GetNode().TryGet<Button>()) subscriptions += button->OnClick.Subscribe([this] { QuitGame(); });
}

}  // namespace core
