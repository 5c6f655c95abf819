#pragma once

#include "battle/fwd.h"
#include "engine/scene/component.h"

namespace battle {

/// The scene's pause between the end of a fight and its announcement.
class BattleMainView : public Component {
public:
    void Describe(Archive& archive) override;
    float EndFightDelay() const { return endFightDelay; }

private:
    float endFightDelay = 1;
};

}  // namespace battle
