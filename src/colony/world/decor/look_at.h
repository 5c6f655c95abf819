#pragma once

#include "colony/fwd.h"
#include "engine/scene/component.h"

namespace colony {

/// Keeps its node facing another.
class LookAt : public Component {
public:
    void Describe(Archive& archive) override;

    /// Authored as the name of a node of the scene. While there is none, nothing moves.
    Handle<Node> target;

protected:
    void Start() override;
    void Update() override;

private:
    std::string targetName;
};

/// Trails its target at an offset, facing it.
class CameraFollow : public LookAt {
public:
    void Describe(Archive& archive) override;

    Vec3 offset;
    /// The share of the distance that it would close in a second.
    float smoothSpeed = 1;

protected:
    void Update() override;
};

}  // namespace colony
