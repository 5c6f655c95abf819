#pragma once

#include "core/fwd.h"
#include "engine/scene/component.h"

namespace core {

/// Moves its node to the project scene, so that it survives scene loads.
class PersistentObject : public Component {
protected:
    void Awake() override;
};

/// Ends the game. If its node has a button, a click does so.
class MenuCommands : public Component {
public:
    void QuitGame();

protected:
    void OnLoad() override;
};

}  // namespace core
