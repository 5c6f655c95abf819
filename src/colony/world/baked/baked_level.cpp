/*
 * Turns a food level into bytes and back: the id, a count, then each stage with its pieces and its
 * three meshes. Read gathers the whole level through ReadEach, which hands over one stage at a
 * time so that a caller need not keep them all. Nothing in the bytes names a field, so Write and
 * the reading methods must keep the same order and the same integer widths.
 */
#include "colony/world/baked/baked_level.h"

#include "colony/world/baked/packed_mesh.h"

namespace colony {

namespace {

/// No food is anywhere near this large.
constexpr float FarthestPiece = 100;
/// Across its bounds, from corner to corner.
constexpr float LargestLoad = 1.7f;

}  // namespace

// The count comes first because neighbours are checked against it: a piece may name one that is
// read after it.
BakedStage BakedStage::Read(ByteReader& reader) {
    BakedStage stage;
    const auto count = reader.Read<std::int32_t>();
    if (count <= 0) Fail("a stage has no pieces");
    for (int i = 0; i < count; ++i) {
        BakedPiece& piece = stage.pieces.emplace_back();
        piece.position = reader.Read<Vec3>();
        // Written as a negated "less than" so that a position with a NaN fails too.
        if (!(glm::length(piece.position) < FarthestPiece)) Fail("a piece is out of bounds");
        reader.ReadList(piece.neighbours);
        for (const std::int32_t neighbour : piece.neighbours) {
            if (neighbour < 0 || neighbour >= count) Fail("a piece's neighbour is not in its stage");
        }
        piece.mesh = ReadPacked(reader);
    }
    for (auto* mesh : {&stage.combined, &stage.bed, &stage.shadow}) *mesh = ReadPacked(reader);
    return stage;
}

// Shrinks only what is larger than the limit: a diagonal of 3.4 gives 1.7 / 3.4 = 0.5, one of 1
// gives 1.7 / 1.7 = 1. The max also keeps an empty mesh from dividing by zero.
float BakedPiece::CarryScale() const {
    return LargestLoad / std::max(LargestLoad, glm::length(mesh->CalculateBounds().Size()));
}

BakedLevel BakedLevel::Read(ByteReader& reader) {
    BakedLevel level;
    level.id = ReadEach(reader, [&](BakedStage stage, std::size_t) { level.stages.push_back(std::move(stage)); });
    return level;
}

std::string BakedLevel::ReadEach(ByteReader& reader, const std::function<void(BakedStage, std::size_t)>& each) {
    std::string id;
    reader.ReadList(id);
    const auto count = reader.Read<std::uint32_t>();
    if (count == 0) Fail("the level has no stages");
    for (auto left = count; left > 0; --left) {
        // Taken before the stage is read, since reading moves the reader on. LevelFile works out
        // the stage's offset from it.
        const std::size_t start = reader.Left();
        each(BakedStage::Read(reader), start);
    }
    return id;
}

void BakedLevel::Write(ByteWriter& writer) const {
    writer.WriteList(id);
    writer.Write(static_cast<std::uint32_t>(stages.size()));
    for (const BakedStage& stage : stages) {
        writer.Write(static_cast<std::int32_t>(stage.pieces.size()));
        for (const BakedPiece& piece : stage.pieces) {
            writer.Write(piece.position);
            writer.WriteList(piece.neighbours);
            WritePacked(writer, *piece.mesh);
        }
        // The order in which BakedStage::Read fills them: combined, bed, shadow.
        for (const auto& mesh : {stage.combined, stage.bed, stage.shadow}) WritePacked(writer, *mesh);
    }
}

std::size_t BakedLevel::PieceCount() const {
    std::size_t count = 0;
    for (const BakedStage& stage : stages) count += stage.pieces.size();
    return count;
}

}  // namespace colony
