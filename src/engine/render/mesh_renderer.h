#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws a mesh where its node is, with one material for each submesh.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), materials{std::move(material)} {}

    void Describe(Archive& archive) override;

    /// Authored as the keys "mesh" and "material". With no mesh nothing is drawn.
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    /// These two differ from object to object at no cost in draw calls. A shader sees `iTint` and `iCustom`.
    Color tint;
    Vec4 custom{0};

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override { collecting.Reset(); }

private:
    std::string meshKey;
    std::string materialKey = "materials/lit";
    Subscription collecting;
};

}  // namespace engine
