/*
 * Drops copies of a template at its own position on each press of Space, until the count passes
 * the limit.
 */
#include "colony/world/decor/pop_corn_spawner.h"

#include "engine/engine.h"

namespace colony {

void PopCornSpawner::Describe(Archive& archive) {
    archive.Field("piece", piece);
    archive.Field("root", root);
    archive.Field("limit", limit);
    archive.Field("n", n);
}

void PopCornSpawner::Update() {
    // The count is an authored field too: from 1 with a limit of 2, two copies follow.
    if (!GetEngine().input.WasKeyPressed("Space") || n > limit) return;
    Node& parent = root.empty() ? GetNode() : *GetNode().GetScene().Root().Find(root);
    Node& copy = parent.Instantiate(piece);
    copy.SetPosition(GetNode().Position());
    copy.SetRotation({});
    ++n;
}

}  // namespace colony
