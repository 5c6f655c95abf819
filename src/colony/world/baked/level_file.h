#pragma once

#include "colony/world/baked/baked_level.h"
#include "engine/host/file_system.h"

namespace colony {

/// A ".level" file as the game holds it while its food is eaten. The whole file is checked when it is read, and then
/// unpacked a stage at a time: between stages it holds the file's bytes, which stay in the file where it can be
/// mapped, and what shows of the stages still to come.
class LevelFile {
public:
    /// What is known of a piece before its stage is unpacked.
    struct Outline {
        Vec3 position;
        /// The top of its mesh, above its centre.
        float top;
    };

    /// Throws unless the bytes are a sound level.
    static LevelFile Read(HeldBytes bytes);

    const std::string& Id() const { return id; }
    int StageCount() const { return static_cast<int>(stages.size()); }
    std::size_t PieceCount() const;
    const std::vector<Outline>& Outlines(int stage) const { return stages.at(stage).outlines; }
    /// `BakedStage::combined` of the stage.
    const std::shared_ptr<Mesh>& Combined(int stage) const { return stages.at(stage).combined; }
    /// Anew at each call.
    BakedStage Unpack(int stage) const;

private:
    struct Stage {
        std::size_t offset = 0;
        std::vector<Outline> outlines;
        std::shared_ptr<Mesh> combined;
    };

    HeldBytes held;
    std::string id;
    std::vector<Stage> stages;
};

}  // namespace colony
