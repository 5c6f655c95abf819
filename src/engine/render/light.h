#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

/// The sun, shining along its node's +Z, and the light from sky and ground. The one enabled last lights everything.
class Light : public Component {
public:
    void Describe(Archive& archive) override;

    Color color{0.5f, 0.48f, 0.42f};
    Color sky{0.68f, 0.7f, 0.74f};
    Color ground{0.46f, 0.42f, 0.38f};

protected:
    void OnEnable() override;
    void OnDisable() override { collecting.Reset(); }

private:
    Subscription collecting;
};

}  // namespace engine
