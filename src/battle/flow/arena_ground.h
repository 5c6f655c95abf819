#pragma once

#include "battle/fwd.h"
#include "engine/scene/component.h"

namespace battle {

/// Lays the authored ground of the arena below its node, on the node's own layer, so that only the arena's camera
/// sees it. The floor that units walk on is the scene's own; this is what the player sees of it.
class ArenaGround : public Component {
public:
    void Describe(Archive& archive) override;

protected:
    void OnLoad() override;

private:
    std::string ground = "grounds/arena";
};

}  // namespace battle
