/*
 * Moves a body with a movement model each frame, wraps it at the field's edges and carries the
 * camera along at a fixed offset. OnLoad finds the body, Construct builds the model on it, and
 * OnEnable starts the model, so they have to run in that order.
 */
#include "examples/movement/player_movement_example.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/kinematic_body.h"
#include "examples/example_program.h"
#include "visual/visual_components.h"

namespace examples {

namespace {

/// Half the meadow's width, less a margin: beyond it the ant comes back on the other side.
constexpr float FieldEdge = 24;

}  // namespace

void PlayerMovementExample::Describe(Archive& archive) {
    archive.Field("camera", cameraName);
}

void PlayerMovementExample::OnLoad() {
    playerRigidbody = &GetNode().Get<KinematicBody>();
    animator = &GetNode().Get<Animator>();
}

void PlayerMovementExample::Construct(MovementModelsFactory& factory) {
    movementModel = factory.Build<EightMovementModel>(*playerRigidbody);
}

void PlayerMovementExample::OnEnable() {
    camera = GetNode().GetScene().Root().Find(cameraName);
    // Measured each time the component is enabled, from where both stand at that moment; Update
    // adds it back to the body's position.
    cameraOffset = camera->Position() - playerRigidbody->Position();
    movementModel->Start();
}

void PlayerMovementExample::OnDisable() {
    movementModel->Stop();
}

void PlayerMovementExample::Update() {
    movementModel->Update(DeltaTime());
    Vec3 position = playerRigidbody->Position();
    // Only x and z wrap; the height is left alone. A whole field width is taken off towards the
    // other side: 24.5 becomes 24.5 - 48 = -23.5, and -24.5 becomes 23.5. Exactly 24 stays as it
    // is.
    for (const int axis : {0, 2}) {
        if (std::abs(position[axis]) > FieldEdge) position[axis] -= std::copysign(2 * FieldEdge, position[axis]);
    }
    playerRigidbody->MovePosition(position);
    // Placed from the wrapped position, so the camera jumps together with the body and their
    // distance stays the same.
    camera->SetPosition(position + cameraOffset);

    // The cast is unchecked and holds because Construct builds an EightMovementModel; building
    // another model there means changing this too.
    const auto& model = static_cast<const EightMovementModel&>(*movementModel);
    const char* clip = model.Speed() > 0.3f ? "Walk" : "Stay";
    // Play is called only when the clip changes, not on every frame.
    if (animator->CurrentState() != clip) animator->Play(clip);
}

void ComposeMovementExample(Engine& game) {
    const auto registerComponents = [](ComponentRegistry& registry) {
        visual::RegisterComponents(registry);
        registry.Add<PlayerMovementExample>();
    };
    ComposeExample(game, registerComponents,
                   {"Movement", "scenes/library/movement", {}, [](Container& container, Scene& scene) {
                        PlayerInputInstaller().InstallBindings(container, scene);
                        PlayerMovementInstaller().InstallBindings(container, scene);
                    }});
}

}  // namespace examples
