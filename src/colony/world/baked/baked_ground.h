#pragma once

#include "colony/fwd.h"
#include "engine/render/mesh.h"

namespace colony {

/// A ".ground" file: the scenery of a location, in world space.
struct BakedGround {
    /// Throws unless the bytes are a sound ground.
    static BakedGround Read(ByteReader& reader);
    void Write(ByteWriter& writer) const;

    /// Adds what can be seen of it below `parent`: its meshes and its scenery.
    void Show(Node& parent) const;

    /// The mouth of the nest, on top of a mound that `walkable` includes.
    Vec3 home;
    /// Where a level stands.
    Vec3 food;
    Vec3 relaxZone;
    /// The relax zone's diameter.
    float relaxSize = 1;
    /// The key of the template with its light, fog and living decor.
    std::string scenery;

    /// The land with all its props.
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::shared_ptr<Mesh> shadows = std::make_shared<Mesh>();
    /// Empty on dry land.
    std::shared_ptr<Mesh> water = std::make_shared<Mesh>();
    /// What the navigation mesh is built from. Never drawn.
    std::shared_ptr<Mesh> walkable = std::make_shared<Mesh>();
};

}  // namespace colony
