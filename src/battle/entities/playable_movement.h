#pragma once

#include "battle/fwd.h"
#include "engine/async/task.h"
#include "engine/base/handle.h"
#include "engine/math/math.h"

namespace engine {
class NavAgent;
}

namespace battle {

/// The part of the path-following agent and its avoidance that the battle uses.
class IPlayableAI {
public:
    virtual ~IPlayableAI() = default;
    /// Places it at the point and clears its path.
    virtual void Teleport(Vec3 infoPosition) = 0;
    virtual bool CanMove() const = 0;
    virtual void SetCanMove(bool value) = 0;
    virtual bool CanSearch() const = 0;
    virtual void SetCanSearch(bool value) = 0;
    virtual float MaxSpeed() const = 0;
    virtual void SetMaxSpeed(float value) = 0;
    virtual Vec3 Destination() const = 0;
    virtual void SetDestination(Vec3 value) = 0;
    virtual Vec3 Velocity() const = 0;
    virtual float EndReachedDistance() const = 0;
    virtual void SetEndReachedDistance(float value) = 0;
    virtual float Radius() const = 0;
    virtual void SetRadius(float value) = 0;
    virtual bool ReachedDestination() const = 0;
    /// Holds its place; the others steer round it.
    virtual void StopRVO() = 0;
    virtual void StartRVO() = 0;
    /// Neither avoids nor is avoided while disabled.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

/// `IPlayableAI` over the engine's agent, whose avoidance is Detour's.
class RVOWrapper final : public IPlayableAI {
public:
    explicit RVOWrapper(NavAgent& ai) : ai(ai) {}

    void Teleport(Vec3 infoPosition) override;
    bool CanMove() const override;
    void SetCanMove(bool value) override;
    bool CanSearch() const override;
    void SetCanSearch(bool value) override;
    float MaxSpeed() const override;
    void SetMaxSpeed(float value) override;
    Vec3 Destination() const override;
    void SetDestination(Vec3 value) override;
    Vec3 Velocity() const override;
    float EndReachedDistance() const override;
    void SetEndReachedDistance(float value) override;
    float Radius() const override;
    void SetRadius(float value) override;
    bool ReachedDestination() const override;
    void StopRVO() override;
    void StartRVO() override;
    void Enable() override;
    void Disable() override;

private:
    NavAgent& ai;
};

enum class MovementTypes { Empty = -1, Default = 0 };

/// Starts, stops and steers a unit's agent, and feeds its walk clip.
class IPlayableMovement {
public:
    virtual ~IPlayableMovement() = default;
    /// True once the agent moves; false when a stop or the unit's return to its pool came first.
    virtual Task<bool> StartMove() = 0;
    virtual void StopMove() = 0;
    virtual void Move(Vec3 position) = 0;
};

class DefaultPlayableMovement final : public IPlayableMovement {
public:
    /// Gives the agent the unit's speed.
    explicit DefaultPlayableMovement(PlayableEntity& entity);

    Task<bool> StartMove() override;
    void StopMove() override;
    void Move(Vec3 position) override;

private:
    static Task<bool> StartNextFrame(Handle<PlayableEntity> entity, int life, int stops);

    PlayableEntity& entity;
};

class EmptyPlayableMovement final : public IPlayableMovement {
public:
    Task<bool> StartMove() override;
    void StopMove() override {}
    void Move(Vec3) override {}
};

struct PlayableMovementFactory {
    static std::unique_ptr<IPlayableMovement> CreateDefaultMovement(PlayableEntity& entity) {
        return std::make_unique<DefaultPlayableMovement>(entity);
    }
    static IPlayableMovement& EmptyMovement();
};

}  // namespace battle
