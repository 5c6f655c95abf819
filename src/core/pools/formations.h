#pragma once

#include "core/fwd.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace core {

/// A unit's place and facing, in the world.
struct FormationData {
    Vec3 Position;
    Vec3 Forward;

    static FormationData Construct(Vec3 pos, Vec3 fwd) { return {pos, fwd}; }
};

/// Gives each unit of a group its place. The places are laid out from a lead point: the node named by "leadPoint", or
/// its own.
class Formation : public Component {
public:
    void Describe(Archive& archive) override;

    virtual FormationData GetFormationPosition(int index) const = 0;

protected:
    void OnLoad() override;
    /// Marks the first places on the ground, to help whoever authors a formation; switched on by "shouldDraw".
    virtual void OnDraw(int count, float radius);
    void Start() override;
    /// The place this many spacings across and along from `offset`.
    FormationData Place(Vec3 offset, Vec2 steps) const;

private:
    Vec2 spacing{1};
    /// Its signs give the direction of the columns and of the rows.
    Int2 fillSide{1};
    std::string leadPointName;
    Node* leadPoint = nullptr;

    bool shouldDraw = false;
    Color drawColor;
    int spawnUnitsCount = 50;
    float sphereRadius = 0.1f;
};

class GridFormation : public Formation {
public:
    void Describe(Archive& archive) override;
    FormationData GetFormationPosition(int index) const override;

private:
    int columns = 1;
    Vec3 offset;
};

/// One unit in front, then two, three, and so on.
class TriangleFormation : public Formation {
public:
    void Describe(Archive& archive) override;
    FormationData GetFormationPosition(int index) const override;

private:
    /// Across and forward.
    Vec2 offset;
    /// This many places at the tip stay empty.
    int unitsSkip = 0;
};

struct AIMathExtensions {
    /// Where a ray straight down from the height `yDistance` meets the layer "Ground"; `v` itself if it does not.
    static Vec3 PlaceOnAIGrid(Engine& engine, Vec3 v, float yDistance);
};

/// Marks a node as one that belongs on the ground. It does nothing while the game runs.
class AIAgentSnapper : public Component {
public:
    void Describe(Archive& archive) override;

    float yDistance = 100;
};

}  // namespace core
