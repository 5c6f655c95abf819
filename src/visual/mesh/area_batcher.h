#pragma once

#include "visual/mesh/patch_batcher.h"

namespace visual {

/// Makes still scenery cheap to draw: cuts a box into cells, and replaces the objects in each cell by one combined mesh
/// for each material.
class AreaBatcher : public Component {
public:
    void Describe(Archive& archive) override;

    /// Builds the cells from the sources that are active now.
    void Init();
    void Batch();
    /// Undoes `Batch`.
    void Dispose();
    /// Destroys all combined objects, and activates the sources that the batch deactivated and no others.
    void ManualDispose();

    const std::vector<Handle<MeshRenderer>>& Patches() const { return patchesFilters; }
    bool Batched() const { return !patchesFilters.empty(); }

    /// From the batching root's position.
    Vec3 center;
    Vec3 boundingBox;
    Int3 segmentCounts{1};
    BatchSettings settings;

protected:
    void OnLoad() override;
    void Start() override;

private:
    bool batchOnStart = false;
    /// Authored as names. The sources are below the first, which is its own node unless given.
    std::string batchingRootName;
    std::string patchesRootName;
    Node* batchingRoot = nullptr;
    Node* patchesRoot = nullptr;
    std::vector<Handle<MeshRenderer>> patchesFilters;
    std::vector<PatchBatcher> patches;
};

}  // namespace visual
