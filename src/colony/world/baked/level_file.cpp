/*
 * Reads a level once from end to end, which checks every stage, but keeps only the bytes, the
 * offsets, the outlines and the combined meshes. Unpack later reads a single stage again from its
 * offset.
 */
#include "colony/world/baked/level_file.h"

namespace colony {

LevelFile LevelFile::Read(HeldBytes bytes) {
    LevelFile level;
    level.held = std::move(bytes);
    const std::size_t size = level.held.bytes.size();
    ByteReader reader(level.held.bytes);
    level.id = BakedLevel::ReadEach(reader, [&](BakedStage stage, std::size_t left) {
        Stage& entry = level.stages.emplace_back();
        // Bytes left become a distance from the start: in a file of 1000 bytes, 900 left means
        // offset 100.
        entry.offset = size - left;
        for (const BakedPiece& piece : stage.pieces) {
            entry.outlines.push_back({piece.position, piece.mesh->CalculateBounds().max.y});
        }
        entry.combined = std::move(stage.combined);
    });
    return level;
}

std::size_t LevelFile::PieceCount() const {
    std::size_t count = 0;
    for (const Stage& stage : stages) count += stage.outlines.size();
    return count;
}

BakedStage LevelFile::Unpack(int stage) const {
    // The view runs on to the end of the file; the stage's own counts tell the reader where to
    // stop. An index out of range throws in at().
    ByteReader reader(held.bytes.substr(stages.at(stage).offset));
    return BakedStage::Read(reader);
}

}  // namespace colony
