#pragma once

#include <string>
#include <vector>

#include "core/fwd.h"
#include "core/shared_enums.h"

namespace core {

struct MusicIdData {
    std::string LocationID;
    std::string MusicID;

    void Describe(Archive& archive);
};

struct SoundIdData {
    /// The name of `Skin`.
    std::string SkinID;
    AntSkin Skin = AntSkin::Default;
    std::string StepSoundID;
    std::string BiteSoundID;

    void Describe(Archive& archive);
};

struct BattleSoundIdData {
    /// A battle unit's type id.
    std::string SkinID;
    std::string StepSoundID;
    std::string StepBossSoundID;
    std::string BiteSoundID;
    std::string BiteBossSoundID;
    std::string DieSoundID;
    std::string DieBossSoundID;

    void Describe(Archive& archive);
};

/// Which sound id goes with what in the game: "settings/game_audio.json". A location or skin with no sound of its own
/// has that of the first entry; a battle unit with none is silent.
class GameAudioConfig {
public:
    void Describe(Archive& archive);

    std::string GetLocationMusic(std::string_view locationID) const;
    std::string BattleMusic() const { return GetLocationMusic("Battle"); }
    std::string GetStepSound(AntSkin skin) const;
    std::string GetBiteSound(AntSkin skin) const;
    std::string GetStepSound(std::string_view typeID, bool isBoss) const;
    std::string GetBiteSound(std::string_view typeID, bool isBoss) const;
    std::string GetDeathSound(std::string_view typeID, bool isBoss) const;

    std::string TapSound;
    std::string BonusSound;
    std::string BattleVictory;
    std::vector<MusicIdData> LocationMusic;
    std::vector<SoundIdData> SkinSounds;
    std::vector<BattleSoundIdData> BattleSkinSounds;

private:
    std::string UnitSound(std::string_view typeID, std::string BattleSoundIdData::* sound) const;
};

}  // namespace core
