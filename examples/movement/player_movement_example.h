#pragma once

#include "library/input/movement.h"

namespace examples {

using namespace library;
using namespace library::input;

/// Steers the body of its node with a movement model, and keeps the camera behind it. The meadow wraps around.
class PlayerMovementExample : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(MovementModelsFactory& factory);

    const IMovementModel& Model() const { return *movementModel; }

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;

    std::string cameraName = "camera";
    KinematicBody* playerRigidbody = nullptr;
    Animator* animator = nullptr;
    Node* camera = nullptr;
    Vec3 cameraOffset{0};
    std::unique_ptr<IMovementModel> movementModel;
};

/// The movement example's scene, "scenes/library/movement", with the module's installers.
void ComposeMovementExample(Engine& game);

}  // namespace examples
