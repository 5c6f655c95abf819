/*
 * Computes where each unit of a group stands, and can mark those places in the scene. A layout
 * turns a unit's index into steps across and along; Place scales these by the spacing, flips them
 * by fillSide and carries them from the lead point's space into the world. OnLoad sets the lead
 * point, so it must run before a place is asked for.
 */
#include "core/pools/formations.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace core {

void Formation::Describe(Archive& archive) {
    archive.Field("shouldDraw", shouldDraw);
    archive.Field("drawColor", drawColor);
    archive.Field("spawnUnitsCount", spawnUnitsCount);
    archive.Field("sphereRadius", sphereRadius);
    archive.Field("leadPoint", leadPointName);
    archive.Field("spacing", spacing);
    archive.Field("fillSide", fillSide);
}

void Formation::OnLoad() {
    leadPoint = leadPointName.empty() ? &GetNode() : Find(leadPointName);
}

void Formation::Start() {
    if (shouldDraw) OnDraw(spawnUnitsCount, sphereRadius);
}

void Formation::OnDraw(int count, float radius) {
    constexpr float RayHeight = 100;
    constexpr float NoseLength = 0.1f;
    Assets& assets = GetEngine().assets;
    const auto mark = [&](Node& parent, const char* mesh, Vec3 position, Vec3 size) -> Node& {
        Node& node = parent.CreateChild("place");
        node.AddComponent<MeshRenderer>(assets.Get<Mesh>(mesh), assets.Get<Material>("materials/lit")).tint = drawColor;
        node.SetPosition(position);
        // Dividing by the parent's scale makes the size a world size; the nose needs this, as its
        // parent ball is itself scaled.
        node.SetLocalScale(size / parent.WorldScale());
        return node;
    };
    for (int index = 0; index < count; ++index) {
        const FormationData place = GetFormationPosition(index);
        const Vec3 position = AIMathExtensions::PlaceOnAIGrid(GetEngine(), place.Position, RayHeight);
        Node& ball = mark(GetNode(), "sphere", position, Vec3(2 * radius));
        // Turned before the nose is added, since turning the parent later would carry the nose
        // away from its place.
        ball.SetRotation(LookRotation(place.Forward));
        mark(ball, "cube", position + place.Forward * (radius + NoseLength / 2), Vec3(0.2f, 0.2f, 1) * NoseLength);
    }
}

FormationData Formation::Place(Vec3 offset, Vec2 steps) const {
    const Vec2 along = steps * spacing * Vec2(fillSide.x < 0 ? -1 : 1, fillSide.y < 0 ? -1 : 1);
    return FormationData::Construct(leadPoint->TransformPoint(offset + Vec3(along.x, 0, along.y)),
                                    leadPoint->Forward());
}

void GridFormation::Describe(Archive& archive) {
    Formation::Describe(archive);
    archive.Field("columns", columns);
    archive.Field("offset", offset);
    // GetFormationPosition divides by the column count, so zero must not get through.
    if (columns < 1) archive.Reject("a grid needs a column");
}

FormationData GridFormation::GetFormationPosition(int index) const {
    // With 4 columns, index 5 is column 1 of row 1, at 1 - 2 = -1 steps across.
    return Place(offset, {index % columns - columns * 0.5f, index / columns});
}

void TriangleFormation::Describe(Archive& archive) {
    Formation::Describe(archive);
    archive.Field("offset", offset);
    archive.Field("unitsSkip", unitsSkip);
    unitsSkip = std::max(unitsSkip, 0);
}

FormationData TriangleFormation::GetFormationPosition(int index) const {
    // Row r starts at place r (r + 1) / 2.
    const int place = unitsSkip + index;
    // Solves the row's start formula for r and rounds down: place 4 gives 2.37, so row 2, column
    // 1, and 1 - 1 = 0 steps across, the middle of its row.
    const int row = static_cast<int>((std::sqrt(8.0 * place + 1) - 1) / 2);
    const int column = place - row * (row + 1) / 2;
    return Place({offset.x, 0, offset.y}, {column - row * 0.5f, row});
}

Vec3 AIMathExtensions::PlaceOnAIGrid(Engine& engine, Vec3 v, float yDistance) {
    constexpr float Reach = 1000;
    // The ray starts at the world height yDistance, whatever the height of v, so from 100 it
    // reaches down to -900.
    const auto hit =
        engine.physics.Raycast({{v.x, yDistance, v.z}, -axis::Up}, Reach, MaskOf(engine.layers.IndexOf("Ground")));
    return hit ? hit->point : v;
}

void AIAgentSnapper::Describe(Archive& archive) {
    archive.Field("yDistance", yDistance);
}

}  // namespace core
