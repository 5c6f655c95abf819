#pragma once

#include "colony/fwd.h"
#include "engine/animation/animator.h"

/// The insects of the scenery. Keys try out their animations; a player's device has none, so there they only idle.
namespace colony {

class Mantis : public Component {
protected:
    void Start() override;
    void Update() override;

private:
    Task<> IdleRoutine();
    Task<> EatRoutine();

    Animator* mantis = nullptr;
};

class Ladybug : public Component {
public:
    void Describe(Archive& archive) override;

    /// Carries a `CameraFollow`, which a key holds still. Authored as the name of a node of the scene, or not at all.
    Handle<Node> MainCamera;

protected:
    void Start() override;
    void Update() override;

private:
    std::string cameraName;
    Animator* ladybug = nullptr;
};

}  // namespace colony
