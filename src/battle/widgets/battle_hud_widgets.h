#pragma once

#include "battle/flow/battle_currency_progress_model.h"
#include "battle/flow/battle_levels.h"
#include "battle/widgets/battle_controls.h"
#include "core/hud/widget_controller.h"
#include "core/saves/saveable_base.h"

namespace battle {

class INestModelInfo;
class IBattleSkippable;

/// One level on the roadmap.
struct RoadmapData {
    int level = 0;
    ProgressStepTypes stepType = ProgressStepTypes::Minor;

    void Describe(Archive& archive);
    bool operator==(const RoadmapData&) const = default;
};

/// The levels that the roadmap shows, and where the player stands on it, so that the bar survives a restart.
struct BattleRoadmapData : SaveableBase {
    std::vector<RoadmapData> activeRoadmap;
    int roadmapStep = 0;

    void InitDefaultData() override {
        activeRoadmap.clear();
        roadmapStep = 0;
    }
    void Describe(Archive& archive) override;

    const std::vector<RoadmapData>& ActiveRoadmap() const { return activeRoadmap; }
    int ActiveRoadmapLength() const { return static_cast<int>(activeRoadmap.size()); }
    int RoadmapStep() const { return roadmapStep; }
    void SaveRoadmap(std::vector<RoadmapData> roadmap) { activeRoadmap = std::move(roadmap); }
    void SaveRoadmapStep(int step) { roadmapStep = step; }
};

/// Which levels the roadmap holds: those since the last boss, the current one, and the following ones up to
/// `segments` bosses ahead. One for the interface's scene.
class BattleProgressWidgetModel {
public:
    /// A segment without a boss ends after this many levels.
    static constexpr int SegmentLength = 10;

    BattleProgressWidgetModel(IBattleLevelGenerator& battleLevelGenerator, IBattleLevelInfo& info,
                              DataContainer& dataContainer);

    bool HasActiveRoadMap() const { return !save.activeRoadmap.empty(); }
    void CreateRoadmap(int segments);
    /// Moves to the current level; false when that is not on the roadmap.
    bool UpdateRoadmapStep();
    std::vector<ProgressStepTypes> GetRoadmap() const;
    int GetRoadmapStep() const { return save.RoadmapStep(); }
    /// The number of the first level shown.
    int FirstLevel() const { return HasActiveRoadMap() ? save.activeRoadmap.front().level : 0; }

private:
    bool IsBoss(int level) const;

    IBattleLevelGenerator& battleLevelGenerator;
    IBattleLevelInfo& info;
    BattleRoadmapData& save;
};

/// The roadmap at the top of the battle screen: a circle for each level, the bosses larger.
class BattleProgressWidgetView : public AnimatedWidgetView {
public:
    void Describe(Archive& archive) override;

    int RoadmapSegments() const { return roadmapSegments; }
    /// Numbers the steps from the level of the first, which the player counts from 1.
    void CreateRoadMapUI(const std::vector<ProgressStepTypes>& steps, int firstLevel);
    void UpdateRoadMapUI(int step) { progressBar->UpdateBar(step); }
    const ProgressBar& Bar() const { return *progressBar; }

protected:
    void OnLoad() override;

private:
    int roadmapSegments = 2;
    ProgressBar* progressBar = nullptr;
};

class BattleProgressWidgetController : public WidgetController<BattleProgressWidgetView> {
public:
    BattleProgressWidgetController(IBattleLevelEvents& levelEvents, BattleProgressWidgetModel& model)
        : levelEvents(levelEvents), model(model) {}

protected:
    void DoInitialize() override;

private:
    void UpdateRoadmap();
    void Rebuild();

    IBattleLevelEvents& levelEvents;
    BattleProgressWidgetModel& model;
};

/// The sugar the player holds.
class BattleCurrencyWidgetView : public AnimatedWidgetView {
public:
    void Describe(Archive& archive) override;
    void UpdateView(SuperNumber amount);

    /// Raised on every redraw, for the counter's bounce.
    Event<> onResourceUpdate;

protected:
    void OnLoad() override;

private:
    Text* label = nullptr;
    float animateTime = 0.25f;
};

class BattleCurrencyWidgetController : public WidgetController<BattleCurrencyWidgetView> {
public:
    explicit BattleCurrencyWidgetController(IBattleCurrencyInfo& currencyInfo) : currencyInfo(currencyInfo) {}

protected:
    void DoInitialize() override;

private:
    IBattleCurrencyInfo& currencyInfo;
};

/// The two armies' health, face to face.
class BattleHealthWidgetView : public AnimatedWidgetView {
public:
    void UpdatePlayerHealth(SuperNumber active, SuperNumber total, bool animated) {
        playerHealthBar->UpdateBar({active, total}, animated);
    }
    void UpdateEnemyHealth(SuperNumber active, SuperNumber total, bool animated) {
        enemyHealthBar->UpdateBar({active, total}, animated);
    }

protected:
    void OnLoad() override;

private:
    HealthBar* playerHealthBar = nullptr;
    HealthBar* enemyHealthBar = nullptr;
};

class BattleHealthWidgetController : public WidgetController<BattleHealthWidgetView> {
public:
    explicit BattleHealthWidgetController(INestModelInfo& nestModelInfo) : nestModelInfo(nestModelInfo) {}

protected:
    void DoInitialize() override;

private:
    void DrawPlayer();
    void DrawEnemy();

    INestModelInfo& nestModelInfo;
};

/// Skips a level that the player keeps losing, for a video.
class BattleSkipWidgetView : public AnimatedWidgetView {
public:
    void SetAdsButtonActive(bool isAvailable) { skipButton->SetButtonAvailableState(isAvailable); }
    void SetWidgetInteractable(bool isInteractable) override { skipButton->SetInteractable(isInteractable); }
    bool IsInteractable() const { return skipButton->Interactable(); }

    Event<> OnSkipButtonClickEvent;

protected:
    void OnLoad() override;

private:
    AdsButton* skipButton = nullptr;
};

class BattleSkipWidgetController : public WidgetController<BattleSkipWidgetView> {
public:
    BattleSkipWidgetController(IBattleSkippable& battleSkippable, CustomAdsService& customAdsService,
                               GameAnalytics& gameAnalytics, IBattleCurrencyProgress& battleCurrencyProgress,
                               IBattleLevelInfo& battleLevelInfo)
        : battleSkippable(battleSkippable),
          customAdsService(customAdsService),
          gameAnalytics(gameAnalytics),
          battleCurrencyProgress(battleCurrencyProgress),
          battleLevelInfo(battleLevelInfo) {}

    Task<> ShowWidget(bool animated) override;
    Task<> HideWidget(bool animated) override;

protected:
    void DoInitialize() override;

private:
    Task<> OnSkipButton();

    IBattleSkippable& battleSkippable;
    CustomAdsService& customAdsService;
    GameAnalytics& gameAnalytics;
    IBattleCurrencyProgress& battleCurrencyProgress;
    IBattleLevelInfo& battleLevelInfo;
};

}  // namespace battle
