#pragma once

#include "battle/entities/playable_entity_types.h"
#include "battle/flow/base_model.h"
#include "battle/fwd.h"
#include "engine/base/event.h"
#include "services/remote_config/basic_remote_config.h"

namespace battle {

enum class BattleLevelTypes { Default = 0, Boss = 1 };

struct FormationIndexChangeData {
    int fromIndex = 0;
    int toIndex = 0;

    void Describe(Archive& archive);
};

/// Moves units from their place in a list to other formation slots.
struct FormationIndexer {
    std::vector<FormationIndexChangeData> reorderedIndexes;

    void Describe(Archive& archive);
    /// The first entry's slot for this order, or the order itself.
    int GetFormationIndex(int orderIndex) const;
};

/// One enemy of a level, with the factors on its kind's attack and health.
struct BattlePlayableData {
    PlayableEntityType playableType = PlayableEntityType::TarantulaNormal;
    float healthModifier = 1;
    float attackModifier = 1;

    void Describe(Archive& archive);
};

struct BattleLevelConfig {
    std::string levelId;
    BattleLevelTypes levelType = BattleLevelTypes::Default;
    FormationIndexer formationIndexer;
    std::vector<BattlePlayableData> playables;
    /// Set by the remote lists, for this run only.
    float AttackMultiplier = 1;
    float HealthMultiplier = 1;

    void Describe(Archive& archive);
};

struct RemoteMultipliers {
    std::vector<float> value;

    void Describe(Archive& archive);
};

/// The levels: unique ones played once in order, then loop levels for ever, each pass a stronger circle. The remote
/// lists tune the unique levels. One for the project, from "settings/battle/levels".
class BattleLevelContainer : public services::BasicRemoteConfig {
public:
    void Describe(Archive& archive) override;

    bool LoadDebug() const { return loadDebugLevel; }
    const BattleLevelConfig& DebugLevel() const { return debugLevel; }
    const std::vector<BattleLevelConfig>& Levels() const { return uniqueLevels; }
    const std::vector<BattleLevelConfig>& LoopLevels() const { return loopLevels; }
    int TotalUniqueLevels() const { return static_cast<int>(uniqueLevels.size()); }
    int TotalLoopLevels() const { return static_cast<int>(loopLevels.size()); }
    int GetCircle(int level) const;
    RemoteMultipliers HealthMultipliers;
    RemoteMultipliers AttackMultipliers;

protected:
    void OnUpdatedCalled() override;

private:
    bool loadDebugLevel = false;
    BattleLevelConfig debugLevel;
    std::vector<BattleLevelConfig> uniqueLevels;
    std::vector<BattleLevelConfig> loopLevels;
    std::string healthMultipliers;
    std::string attackMultipliers;
};

class IBattleLevelInfo {
public:
    virtual ~IBattleLevelInfo() = default;
    /// From 0.
    virtual int Level() const = 0;
    virtual const std::string& LevelId() const = 0;
    virtual int LevelType() const = 0;
};

class IBattleLevelProgress : public IBattleLevelInfo {
public:
    virtual void IncreaseLevel() = 0;
    virtual void DecreaseLevel() = 0;
    virtual void SaveLevelNumber(int level) = 0;
    virtual void SaveLevelId(const std::string& id) = 0;
    virtual void SaveLevelType(int type) = 0;
};

class IBattleLevelEvents {
public:
    virtual ~IBattleLevelEvents() = default;
    virtual const Event<>& OnBattleLevelInfoUpdate() const = 0;
};

struct BattleLevelProgressData : SaveableBase {
    int currentAbsoluteLevel = 0;
    std::string currentLevelId;
    int levelTypes = 0;

    void InitDefaultData() override {
        currentAbsoluteLevel = 0;
        currentLevelId.clear();
    }
    void Describe(Archive& archive) override;
};

/// The level on the field: its number, id and type. One for the arena.
class BattleLevelProgressModel final : public BaseSaveModel<BattleLevelProgressData>,
                                       public IBattleLevelProgress,
                                       public IBattleLevelEvents {
public:
    void Describe(Archive&) {}

    int Level() const override { return level; }
    const std::string& LevelId() const override { return id; }
    int LevelType() const override { return static_cast<int>(levelType); }
    void IncreaseLevel() override { SaveLevelNumber(save->currentAbsoluteLevel + 1); }
    void DecreaseLevel() override { SaveLevelNumber(save->currentAbsoluteLevel - 1); }
    /// Never below the first level.
    void SaveLevelNumber(int number) override;
    void SaveLevelId(const std::string& levelId) override;
    void SaveLevelType(int type) override;
    void UpdateModel() { OnModelLoad(); }
    const Event<>& OnBattleLevelInfoUpdate() const override { return levelUpdated; }

protected:
    void OnModelLoad() override;

private:
    std::string id;
    int level = 0;
    BattleLevelTypes levelType = BattleLevelTypes::Default;
    Event<> levelUpdated;
};

class IBattleLevelGenerator {
public:
    virtual ~IBattleLevelGenerator() = default;
    virtual const BattleLevelConfig& GenerateLevel(int level) = 0;
    virtual int GetCircle(int level) = 0;
};

class IBattleLevelLoader {
public:
    virtual ~IBattleLevelLoader() = default;
    virtual void LoadNext() = 0;
};

/// Turns a level number into its configuration, and moves on to the next. One for the arena.
class BattleLevelGenerator final : public IBattleLevelGenerator, public IBattleLevelLoader {
public:
    BattleLevelGenerator(BattleLevelContainer& battleLevelContainer, IBattleLevelProgress& battleLevelProgress)
        : battleLevelContainer(battleLevelContainer), battleLevelProgress(battleLevelProgress) {}

    int GetCircle(int level) override { return battleLevelContainer.GetCircle(level); }
    /// A number below 0 reads as the first level. Fails when the unique levels are over and there is no loop.
    const BattleLevelConfig& GenerateLevel(int level) override;
    void LoadNext() override { battleLevelProgress.IncreaseLevel(); }

private:
    BattleLevelContainer& battleLevelContainer;
    IBattleLevelProgress& battleLevelProgress;
};

}  // namespace battle
