#pragma once

#include <set>

#include "bake/fwd.h"
#include "engine/render/mesh.h"

/// Shadows are meshes just above the ground, whose vertices' alpha says how dark they are.
namespace bake {

/// A round shadow for each centre and radius.
Mesh BlobShadows(const std::vector<Vec4>& blobs);

/// The soft shadow in the shape of whatever is added to it.
class CastShadow {
public:
    void Add(const Mesh& mesh, Vec3 position);
    Mesh ToMesh() const;

private:
    std::set<std::pair<int, int>> covered;
};

}  // namespace bake
