#pragma once

#include <functional>

#include "colony/fwd.h"
#include "engine/render/mesh.h"

namespace colony {

/// One bite of a food. Its place in its stage's list is its child index.
struct BakedPiece {
    static constexpr float NeighbourDistance = 2;
    static constexpr std::size_t MostNeighbours = 6;

    /// The scale at which it does not hide the ant that carries it.
    float CarryScale() const;

    /// Its centre, from the middle of the food's foot.
    Vec3 position;
    /// Child indices; never empty.
    std::vector<std::int32_t> neighbours;
    /// Closed, and about its centre.
    std::shared_ptr<Mesh> mesh;
};

/// A layer of a food. Its meshes are in the level's space.
struct BakedStage {
    /// Throws unless the bytes are a sound stage.
    static BakedStage Read(ByteReader& reader);

    std::vector<BakedPiece> pieces;
    /// The skin of its pieces: all that shows of them until the stage is current.
    std::shared_ptr<Mesh> combined;
    /// The flesh of the later stages that lies bare while this one is current. Drawn only then.
    std::shared_ptr<Mesh> bed;
    /// The shadow of this stage and the later ones, for "materials/shadow". Drawn only while it is current.
    std::shared_ptr<Mesh> shadow;
};

/// A ".level" file: a food, cut into pieces by the bake.
struct BakedLevel {
    static constexpr std::size_t LargestStage = 200;
    static constexpr std::size_t LargestLastStage = 12;

    /// Throws unless the bytes are a sound level.
    static BakedLevel Read(ByteReader& reader);
    /// The same, stage by stage: `each` has each stage, and the bytes that were left at its start. Returns the id.
    static std::string ReadEach(ByteReader& reader, const std::function<void(BakedStage, std::size_t)>& each);
    void Write(ByteWriter& writer) const;
    std::size_t PieceCount() const;

    std::string id;
    /// In the order they are eaten; none is empty.
    std::vector<BakedStage> stages;
};

}  // namespace colony
