/*
 * Maps locations, ant skins and battle units to sound ids. Locations and skins go through
 * SoundOrFirst, which falls back to the first entry of their list, while battle units go through
 * UnitSound, which has no fallback. Describe rejects the empty lists that would break the
 * fallback.
 */
#include "core/audio/game_audio_config.h"

#include "engine/assets/archive.h"

namespace core {

namespace {

// Finds the first entry whose `key` member equals `wanted` and returns its `sound` member. The
// first entry's sound is used both when nothing matches and when the match has an empty sound.
// With the entries (A, m1) and (B, empty), A, B and an unlisted C all give m1. The list must not
// be empty, because of front().
template <class Entry, class Key, class Wanted>
std::string SoundOrFirst(const std::vector<Entry>& entries, Key Entry::* key, Wanted wanted,
                         std::string Entry::* sound) {
    const auto own = std::find_if(entries.begin(), entries.end(), [&](auto& entry) { return entry.*key == wanted; });
    return own != entries.end() && !((*own).*sound).empty() ? (*own).*sound : entries.front().*sound;
}

}  // namespace

void MusicIdData::Describe(Archive& archive) {
    archive.Field("LocationID", LocationID);
    archive.Field("MusicID", MusicID);
}

void SoundIdData::Describe(Archive& archive) {
    archive.Field("SkinID", SkinID);
    archive.Field("Skin", Skin);
    archive.Field("StepSoundID", StepSoundID);
    archive.Field("BiteSoundID", BiteSoundID);
    // The name is derived from the enum after the fields are handled, so it replaces whatever the
    // archive gave for SkinID.
    SkinID = EnumName(Skin);
}

void BattleSoundIdData::Describe(Archive& archive) {
    archive.Field("SkinID", SkinID);
    archive.Field("StepSoundID", StepSoundID);
    archive.Field("StepBossSoundID", StepBossSoundID);
    archive.Field("BiteSoundID", BiteSoundID);
    archive.Field("BiteBossSoundID", BiteBossSoundID);
    archive.Field("DieSoundID", DieSoundID);
    archive.Field("DieBossSoundID", DieBossSoundID);
}

void GameAudioConfig::Describe(Archive& archive) {
    archive.Field("tapSound", TapSound);
    archive.Field("bonusSound", BonusSound);
    archive.Field("battleVictory", BattleVictory);
    archive.Field("LocationMusic", LocationMusic);
    archive.Field("SkinSounds", SkinSounds);
    archive.Field("BattleSkinSounds", BattleSkinSounds);
    // BattleSkinSounds may be empty, since UnitSound never takes a first entry for granted.
    if (LocationMusic.empty() || SkinSounds.empty()) archive.Reject("LocationMusic and SkinSounds each need an entry");
}

// Battle music takes this path too, under the location id "Battle", so without such an entry it is
// the first entry's track.
std::string GameAudioConfig::GetLocationMusic(std::string_view locationID) const {
    return SoundOrFirst(LocationMusic, &MusicIdData::LocationID, locationID, &MusicIdData::MusicID);
}

std::string GameAudioConfig::GetStepSound(AntSkin skin) const {
    return SoundOrFirst(SkinSounds, &SoundIdData::Skin, skin, &SoundIdData::StepSoundID);
}

std::string GameAudioConfig::GetBiteSound(AntSkin skin) const {
    return SoundOrFirst(SkinSounds, &SoundIdData::Skin, skin, &SoundIdData::BiteSoundID);
}

std::string GameAudioConfig::GetStepSound(std::string_view typeID, bool isBoss) const {
    // The boss and the ordinary sound are separate members: a boss whose own id is empty stays
    // silent even if the ordinary one is set.
    return UnitSound(typeID, isBoss ? &BattleSoundIdData::StepBossSoundID : &BattleSoundIdData::StepSoundID);
}

std::string GameAudioConfig::GetBiteSound(std::string_view typeID, bool isBoss) const {
    return UnitSound(typeID, isBoss ? &BattleSoundIdData::BiteBossSoundID : &BattleSoundIdData::BiteSoundID);
}

std::string GameAudioConfig::GetDeathSound(std::string_view typeID, bool isBoss) const {
    return UnitSound(typeID, isBoss ? &BattleSoundIdData::DieBossSoundID : &BattleSoundIdData::DieSoundID);
}

std::string GameAudioConfig::UnitSound(std::string_view typeID, std::string BattleSoundIdData::* sound) const {
    for (const BattleSoundIdData& unit : BattleSkinSounds) {
        if (unit.SkinID == typeID) return unit.*sound;
    }
    // The audio channel refuses an empty id, so the unit makes no sound.
    return {};
}

}  // namespace core
