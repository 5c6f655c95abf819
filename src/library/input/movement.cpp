/*
 * Steers a kinematic body by drags. The input callback only stores a vector; each update turns the
 * heading towards it, gathers speed from its length and moves the body. `Construct` and `Init`
 * must both run before the first update.
 */
#include "library/input/movement.h"

#include "engine/assets/archive.h"
#include "engine/engine.h"
#include "engine/physics/kinematic_body.h"

namespace library::input {

void MovementSettings::Describe(Archive& archive) {
    archive.Field("constantForce", constantForce);
    archive.Field("inputSensitivity", inputSensitivity);
    archive.Field("maxSpeed", maxSpeed);
    archive.Field("drag", drag);
    archive.Field("speedDamping", speedDamping);
    archive.Field("rotationSpeed", rotationSpeed);
}

void BaseMovementModel::Construct(IPlayerInput& playerInput, MovementSettings& movementSettings) {
    input = &playerInput;
    settings = &movementSettings;
}

void EightMovementModel::OnInputDrag(Vec2 /*inputPos*/, Vec2 offset) {
    const float sensitivity = settings->InputSensitivity();
    inputValue = {offset.x * sensitivity, 0, offset.y * sensitivity};
}

void EightMovementModel::Update(float deltaTime) {
    const Vec3 toward = Normalized(inputValue);
    const float strength = glm::length(inputValue);
    // Capped at 1 so that a long frame does not turn past the input: a rotation speed of 5 over
    // 0.3 s gives 1.5, used as 1.
    const float turn = std::clamp(settings->RotationSpeed() * deltaTime, 0.f, 1.f);
    dir = Normalized(dir + (toward - dir) * turn);

    // The input's strength counts once an update, whatever the frame's length.
    const float gathered = speed + strength;
    const float maxSpeed = settings->MaxSpeed();
    const float kept = settings->SpeedDamping().Evaluate(maxSpeed != 0 ? gathered / maxSpeed : 0);
    // `kept` scales the distance from `maxSpeed`: with a maximum of 10, 14 gathered and 0.5 kept,
    // the speed is 12 before drag.
    speed = (maxSpeed + (gathered - maxSpeed) * std::clamp(kept, 0.f, 1.f)) * settings->Drag();

    rigidbody->MovePosition(rigidbody->Position() + dir * (speed * deltaTime));
    // A zero heading gives no direction to face, so the rotation stays.
    if (SqrLength(dir) > 0) rigidbody->GetNode().SetRotation(LookRotation(dir));
}

void PlayerMovementInstaller::InstallBindings(Container& container, Scene& scene) const {
    scene.BindSettings<MovementSettings>(settings);
    container.Bind<MovementModelsFactory>();
}

}  // namespace library::input
