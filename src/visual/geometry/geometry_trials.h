#pragma once

#include "engine/render/mesh_renderer.h"
#include "visual/fwd.h"

/// Components for trying the geometry operations in a scene. Their nodes are authored as names below their own. What
/// they would overlay on the scene they hand back as shapes.
namespace visual {

/// Wraps a shell around random cubes.
class ConvexerTest : public Component {
public:
    void Describe(Archive& archive) override;
    void Generate();

private:
    std::string filter;
    int count = 0;
    /// The key of a template.
    std::string cube;
};

/// Fills the outline that some nodes mark.
class TriangulationTest : public Component {
public:
    void Describe(Archive& archive) override;
    void Execute();
    /// The corners of an open line.
    std::vector<Vec3> Overlay() const;

private:
    std::vector<std::string> transforms;
    std::string filter;
};

class DistributionTest : public Component {
public:
    static constexpr float MarkerRadius = 0.1f;

    void Describe(Archive& archive) override;
    /// The centres of the markers.
    std::vector<Vec3> Overlay() const;

private:
    int count = 0;
    float radius = 1;
};

class DepthIntersectionTest : public Component {
public:
    struct WireBox {
        Bounds bounds;
        Color color;
    };

    void Describe(Archive& archive) override;
    /// Around the model: red if the knife cuts it, else green. None while a node or the mesh is missing.
    std::optional<WireBox> Overlay() const;

private:
    std::string knife;
    std::string model;
    float depth = 0;
    float maxDepth = 0;
};

}  // namespace visual
