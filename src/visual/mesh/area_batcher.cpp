/*
 * Divides a box around the batching root into a grid and hands each cell's renderers to a
 * `PatchBatcher`, which combines them below the patches root. `Batch` runs the whole cycle: undo
 * the previous batch, sort the renderers into cells, combine them, and note the resulting
 * renderers. It can be repeated after the scene has changed.
 */
#include "visual/mesh/area_batcher.h"

#include "engine/assets/archive.h"

namespace visual {

namespace {

bool Contains(const Bounds& box, Vec3 point) {
    // Rounding must not open a crack between two cells.
    constexpr float Slack = 1e-5f;
    return glm::all(glm::greaterThanEqual(point, box.min - Slack)) &&
           glm::all(glm::lessThanEqual(point, box.max + Slack));
}

/// Those that are drawn whenever `root` is active.
void CollectActive(const Node& root, std::vector<MeshRenderer*>& found) {
    if (auto* renderer = root.TryGet<MeshRenderer>(); renderer && renderer->mesh) found.push_back(renderer);
    for (const auto& child : root.Children()) {
        // A hidden child hides all below it, so its whole branch is skipped.
        if (child->IsActiveSelf()) CollectActive(*child, found);
    }
}

}  // namespace

void AreaBatcher::Describe(Archive& archive) {
    archive.Field("center", center);
    archive.Field("boundingBox", boundingBox);
    archive.Field("segmentCounts", segmentCounts);
    archive.Field("settings", settings);
    archive.Field("batchingRoot", batchingRootName);
    archive.Field("patchesRoot", patchesRootName);
    archive.Field("batchOnStart", batchOnStart);
}

void AreaBatcher::OnLoad() {
    batchingRoot = batchingRootName.empty() ? &GetNode() : Find(batchingRootName);
    patchesRoot = patchesRootName.empty() ? &GetNode().CreateChild("PatchesRoot") : Find(patchesRootName);
}

void AreaBatcher::Start() {
    if (batchOnStart) Batch();
}

void AreaBatcher::Init() {
    // A count of 0 would divide by zero below.
    segmentCounts = glm::max(segmentCounts, Int3(1));
    std::vector<MeshRenderer*> sources;
    CollectActive(*batchingRoot, sources);
    // The patches root may lie below the batching root, as it can by default; combined meshes must
    // not become sources themselves.
    std::erase_if(sources, [&](const MeshRenderer* source) { return source->GetNode().Parent() == patchesRoot; });

    patches.clear();
    const Int3 counts = segmentCounts;
    const Vec3 size = boundingBox / Vec3(counts);
    const Vec3 corner = batchingRoot->Position() + center - boundingBox / 2.f;
    for (int index = 0; index < counts.x * counts.y * counts.z; ++index) {
        // x runs fastest, then y, then z: with counts (2, 3, 2), index 7 is cell (1, 0, 1).
        const Vec3 cell(index % counts.x, index / counts.x % counts.y, index / (counts.x * counts.y));
        const Bounds box = Bounds::Around(corner + size * (cell + 0.5f), size);
        std::vector<MeshRenderer*> inside = sources;
        // The node's position decides, not the extent of its mesh. A renderer positioned outside
        // the whole box ends up in no patch and stays as it is.
        std::erase_if(inside, [&](const MeshRenderer* source) { return !Contains(box, source->GetNode().Position()); });
        patches.emplace_back(inside, *patchesRoot, box, std::to_string(index));
    }
}

void AreaBatcher::Batch() {
    // Has to precede `Init`, which collects active objects only and would miss those that the last
    // batch hid.
    Dispose();
    Init();
    for (PatchBatcher& patch : patches) patch.Batch(settings);
    std::vector<MeshRenderer*> combined;
    CollectActive(*patchesRoot, combined);
    patchesFilters.assign(combined.begin(), combined.end());
}

void AreaBatcher::Dispose() {
    patchesFilters.clear();
    ManualDispose();
}

// Destroys everything below the patches root, so an authored one must hold nothing else worth
// keeping. The loop relies on `DestroyNow` removing the child at once.
void AreaBatcher::ManualDispose() {
    // Only what the batch hid is shown again: an object that was hidden before it stays hidden.
    for (PatchBatcher& patch : patches) patch.Dispose();
    while (!patchesRoot->Children().empty()) patchesRoot->Children().back()->DestroyNow();
}

}  // namespace visual
