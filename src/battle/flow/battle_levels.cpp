/*
 * Maps a growing level number to a configuration and keeps the player's place in the sequence. The
 * container holds the authored levels and lays the remote multipliers over the unique ones, and
 * the generator picks from it by number. The progress model writes number, id and type to the save
 * record and serves reads from its own copies. LoadNext only raises the stored number; a
 * configuration is looked up when GenerateLevel is called.
 */
#include "battle/flow/battle_levels.h"

#include <algorithm>

#include "engine/assets/archive.h"

namespace battle {

void FormationIndexChangeData::Describe(Archive& archive) {
    archive.Field("fromIndex", fromIndex);
    archive.Field("toIndex", toIndex);
}

void FormationIndexer::Describe(Archive& archive) {
    archive.Field("reorderedIndexes", reorderedIndexes);
}

// Entries are not chained: with 0 to 2 and 2 to 0, order 0 gives 2 and stops, so a swap takes two
// entries.
int FormationIndexer::GetFormationIndex(int orderIndex) const {
    for (const FormationIndexChangeData& change : reorderedIndexes) {
        if (change.fromIndex == orderIndex) return change.toIndex;
    }
    return orderIndex;
}

void BattlePlayableData::Describe(Archive& archive) {
    archive.Field("playableType", playableType);
    archive.Field("healthModifier", healthModifier);
    archive.Field("attackModifier", attackModifier);
}

void BattleLevelConfig::Describe(Archive& archive) {
    archive.Field("levelId", levelId);
    archive.Field("levelType", levelType);
    archive.Field("formationIndexer", formationIndexer);
    archive.Field("playables", playables);
}

void RemoteMultipliers::Describe(Archive& archive) {
    archive.Field("value", value);
}

void BattleLevelContainer::Describe(Archive& archive) {
    BasicRemoteConfig::Describe(archive);
    archive.Field("loadDebugLevel", loadDebugLevel);
    archive.Field("debugLevel", debugLevel);
    archive.Field("uniqueLevels", uniqueLevels);
    archive.Field("loopLevels", loopLevels);
    archive.Remote("healthMultipliers", healthMultipliers, "BattleLevel_HealthMultipliers");
    archive.Remote("attackMultipliers", attackMultipliers, "BattleLevel_AttackMultipliers");
}

// Counts the full passes of the loop: with 10 unique and 4 loop levels, levels 10 to 13 are circle
// 0 and level 14 is circle 1. The empty check also keeps zero out of the divisor.
int BattleLevelContainer::GetCircle(int level) const {
    if (level < TotalUniqueLevels() || loopLevels.empty()) return 0;
    return (level - TotalUniqueLevels()) / TotalLoopLevels();
}

void BattleLevelContainer::OnUpdatedCalled() {
    ParseRemoteJson("BattleLevel_HealthMultipliers", healthMultipliers, HealthMultipliers);
    ParseRemoteJson("BattleLevel_AttackMultipliers", attackMultipliers, AttackMultipliers);
    // The shorter list sets the bound: 3 multipliers for 10 levels touch the first 3 only. Values
    // below 0.1 are raised to it, so a factor is never zero or negative.
    const std::size_t health = std::min(HealthMultipliers.value.size(), uniqueLevels.size());
    for (std::size_t i = 0; i < health; ++i)
        uniqueLevels[i].HealthMultiplier = std::max(0.1f, HealthMultipliers.value[i]);
    const std::size_t attack = std::min(AttackMultipliers.value.size(), uniqueLevels.size());
    for (std::size_t i = 0; i < attack; ++i)
        uniqueLevels[i].AttackMultiplier = std::max(0.1f, AttackMultipliers.value[i]);
}

void BattleLevelProgressData::Describe(Archive& archive) {
    archive.Field("current_level", currentAbsoluteLevel);
    archive.Field("current_level_id", currentLevelId);
    archive.Field("current_level_type", levelTypes);
}

// The getters read these copies, not the record, so each save method calls this after its write.
void BattleLevelProgressModel::OnModelLoad() {
    // A broken or hand-edited file may hold a level below the first; it would read outside the level list.
    save->currentAbsoluteLevel = std::max(0, save->currentAbsoluteLevel);
    level = save->currentAbsoluteLevel;
    id = save->currentLevelId;
    levelType = static_cast<BattleLevelTypes>(save->levelTypes);
}

void BattleLevelProgressModel::SaveLevelNumber(int number) {
    save->currentAbsoluteLevel = std::max(0, number);
    // Refreshed before the event, so that listeners calling Level get the new number. Saving an id
    // or a type fires no event.
    OnModelLoad();
    levelUpdated();
}

void BattleLevelProgressModel::SaveLevelId(const std::string& levelId) {
    save->currentLevelId = levelId;
    OnModelLoad();
}

void BattleLevelProgressModel::SaveLevelType(int type) {
    save->levelTypes = type;
    OnModelLoad();
}

const BattleLevelConfig& BattleLevelGenerator::GenerateLevel(int level) {
    if (battleLevelContainer.LoadDebug()) return battleLevelContainer.DebugLevel();
    level = std::max(0, level);
    if (level < battleLevelContainer.TotalUniqueLevels()) return battleLevelContainer.Levels()[level];
    if (battleLevelContainer.LoopLevels().empty()) Fail("Level {} is past the unique levels, and none loop", level);
    // With 10 unique and 4 loop levels, level 15 gives index 1.
    const int loop = (level - battleLevelContainer.TotalUniqueLevels()) % battleLevelContainer.TotalLoopLevels();
    return battleLevelContainer.LoopLevels()[loop];
}

}  // namespace battle
