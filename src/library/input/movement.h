#pragma once

#include <memory>

#include "engine/math/curve.h"
#include "library/input/player_input.h"

namespace library::input {

/// Authored in "settings/library/MovementSettings".
class MovementSettings {
public:
    /// The input while no finger drags.
    Vec3 ConstantForce() const { return constantForce; }
    /// From a drag's offset to the input.
    float InputSensitivity() const { return inputSensitivity; }
    /// The speed that the damping is measured against.
    float MaxSpeed() const { return maxSpeed; }
    /// Applied to the speed at every update.
    float Drag() const { return drag; }
    /// How much of the gathered speed survives, by speed / `MaxSpeed`.
    const Curve& SpeedDamping() const { return speedDamping; }
    /// Turning towards the input, per second.
    float RotationSpeed() const { return rotationSpeed; }

    void Describe(Archive& archive);

private:
    Vec3 constantForce{0};
    float inputSensitivity = 1;
    float maxSpeed = 1;
    float drag = 1;
    Curve speedDamping;
    float rotationSpeed = 1;
};

class IMovementModel {
public:
    virtual ~IMovementModel() = default;
    virtual void Init(KinematicBody& body) = 0;
    virtual void Start() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Stop() = 0;
};

/// Moves a body by what the player's input says. Its owner calls `Update` once a frame.
class BaseMovementModel : public IMovementModel, public IInputListener {
public:
    void Construct(IPlayerInput& playerInput, MovementSettings& movementSettings);

    void Init(KinematicBody& body) override { rigidbody = &body; }
    /// Listens to the input.
    void Start() override { input->Subscribe(static_cast<IInputListener&>(*this)); }
    void Stop() override { input->Unsubscribe(static_cast<IInputListener&>(*this)); }

protected:
    IPlayerInput* input = nullptr;
    KinematicBody* rigidbody = nullptr;
    const MovementSettings* settings = nullptr;
};

/// Turns smoothly towards the input's direction on the ground and gathers speed from its strength. After the finger
/// lifts, the constant force steers instead.
class EightMovementModel : public BaseMovementModel {
public:
    void Update(float deltaTime) override;
    void OnInputHold(Vec2 /*position*/) override {}
    /// The screen's horizontal axis to world x, its vertical axis to world z.
    void OnInputDrag(Vec2 inputPos, Vec2 offset) override;
    void OnInputFinished() override { inputValue = settings->ConstantForce(); }

    float Speed() const { return speed; }
    Vec3 Heading() const { return dir; }
    Vec3 InputValue() const { return inputValue; }

private:
    float speed = 0;
    Vec3 dir{0};
    Vec3 inputValue{0, 0, 1};
};

/// Makes the movement model of a body, with its services.
class MovementModelsFactory : public DiFactory {
public:
    template <std::derived_from<IMovementModel> T>
    std::unique_ptr<IMovementModel> Build(KinematicBody& body) const {
        std::unique_ptr<IMovementModel> model = CreateInternal<T>();
        model->Init(body);
        return model;
    }
};

/// Binds the movement settings and the factory. The input comes from `PlayerInputInstaller`.
struct PlayerMovementInstaller {
    std::string settings = "settings/library/MovementSettings";

    void InstallBindings(Container& container, Scene& scene) const;
};

}  // namespace library::input
