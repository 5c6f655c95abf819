#pragma once

#include "engine/render/mesh_renderer.h"
#include "visual/mesh/simple_mesh.h"

/// Components that build the mesh of their node's renderer when they load, and again when asked to.
namespace visual {

/// A ring of flame quads. They all stand at the origin, with their places in texture coordinates 1, for a shader that
/// turns each towards the camera.
class GasFireGenerator : public Component {
public:
    void Describe(Archive& archive) override;

    void UpdateMesh();
    static SimpleMesh Segment();
    static void AddSegment(SimpleMesh& ring, const SimpleMesh& segment, const Mat4& matrix, Vec3 scale);

    int segments = 5;
    float radius = 1;
    Vec2 size{1};

protected:
    void OnLoad() override { UpdateMesh(); }
};

/// A flat grid on the ground, whose vertices may be jittered.
class PlaneGenerator : public Component {
public:
    void Describe(Archive& archive) override;

    /// Throws if a size is negative, or zero in one direction only.
    void Generate();
    float GetRandomValue(float x, float z) const;

    /// Along x and z.
    Vec2 size;
    Vec2 segmentSize;
    bool randomizeVertices = false;
    /// Keeps the outline straight.
    bool flatEdge = false;
    /// The most that a vertex moves, as a fraction of a cell.
    float value = 0;
    bool usePerlinNoise = false;
    float perlinNoiseScale = 1;
    float perlinNoiseOffset = 0;

protected:
    void OnLoad() override { Generate(); }
};

}  // namespace visual
