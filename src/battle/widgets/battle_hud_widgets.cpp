/*
 * Connects four battle HUD widgets to the models they show: the level roadmap, the currency
 * counter, the two health bars and the button that skips a battle for a video. Each controller
 * subscribes to its source in `DoInitialize` and pushes fresh values into its view; the roadmap,
 * currency and health controllers also draw once there, so that they do not wait for a first
 * event. The roadmap lives in saved data: `BattleProgressWidgetModel` builds it, moves the step
 * along it and reports when the current level has left it, upon which the controller builds
 * another.
 */
#include "battle/widgets/battle_hud_widgets.h"

#include "battle/flow/battle_main_interfaces.h"
#include "battle/nests/nest_model.h"
#include "core/saves/data_container.h"
#include "engine/assets/archive.h"
#include "engine/tween/animate.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"

namespace battle {

void RoadmapData::Describe(Archive& archive) {
    archive.Field("level", level);
    archive.Field("stepType", stepType);
}

void BattleRoadmapData::Describe(Archive& archive) {
    archive.Field("level_roadmap", activeRoadmap);
    archive.Field("level_roadmap_index", roadmapStep);
}

BattleProgressWidgetModel::BattleProgressWidgetModel(IBattleLevelGenerator& battleLevelGenerator,
                                                     IBattleLevelInfo& info, DataContainer& dataContainer)
    : battleLevelGenerator(battleLevelGenerator), info(info), save(dataContainer.GetData<BattleRoadmapData>()) {}

bool BattleProgressWidgetModel::IsBoss(int level) const {
    return battleLevelGenerator.GenerateLevel(level).levelType == BattleLevelTypes::Boss;
}

// Walks back to the level after the last boss, then forward to the bosses ahead. With bosses at 4,
// 9 and 14, level 6 and two segments, `first` becomes 5 and the roadmap holds levels 5 to 14, with
// 9 and 14 as major steps and a saved step of 1.
void BattleProgressWidgetModel::CreateRoadmap(int segments) {
    const int current = std::max(info.Level(), 0);
    std::vector<RoadmapData> roadmap;
    // Stops at level 0 when no boss lies behind, so the generator is not asked for a negative
    // level.
    int first = current;
    while (first - 1 >= 0 && !IsBoss(first - 1)) --first;
    for (int level = first; level < current; ++level) roadmap.push_back({level, ProgressStepTypes::Minor});

    const bool isBoss = IsBoss(current);
    roadmap.push_back({current, isBoss ? ProgressStepTypes::Major : ProgressStepTypes::Minor});
    int level = current;
    // A boss at the current level uses up one segment itself. With bosses at 4 and 9, level 4 and
    // two segments, one more segment follows and the roadmap ends at 9.
    for (int segment = 0; segment < (isBoss ? segments - 1 : segments); ++segment) {
        // The limit keeps the search finite when the generator gives no boss; the next segment
        // then goes on from the level where this one ended.
        for (int looked = 0; looked < SegmentLength; ++looked) {
            ++level;
            if (IsBoss(level)) {
                roadmap.push_back({level, ProgressStepTypes::Major});
                break;
            }
            roadmap.push_back({level, ProgressStepTypes::Minor});
        }
    }
    save.SaveRoadmap(std::move(roadmap));
    // The step is an index into the saved list, equal to the number of levels put before the
    // current one.
    save.SaveRoadmapStep(current - first);
}

// A roadmap of ten levels from 5 takes level 14 as step 9; level 15 would be step 10, past the
// end, so the result is false and the saved step stays as it was.
bool BattleProgressWidgetModel::UpdateRoadmapStep() {
    if (!HasActiveRoadMap()) return false;
    const int step = info.Level() - FirstLevel();
    if (step < 0 || step >= save.ActiveRoadmapLength()) return false;
    save.SaveRoadmapStep(step);
    return true;
}

std::vector<ProgressStepTypes> BattleProgressWidgetModel::GetRoadmap() const {
    std::vector<ProgressStepTypes> types;
    for (const RoadmapData& entry : save.ActiveRoadmap()) types.push_back(entry.stepType);
    return types;
}

void BattleProgressWidgetView::Describe(Archive& archive) {
    archive.Field("roadmapSegments", roadmapSegments);
}

void BattleProgressWidgetView::OnLoad() {
    AnimatedWidgetView::OnLoad();
    progressBar = Find<ProgressBar>("progressBar");
}

// `firstLevel` counts from 0, so a roadmap that begins at level 5 shows 6 on its first circle.
void BattleProgressWidgetView::CreateRoadMapUI(const std::vector<ProgressStepTypes>& steps, int firstLevel) {
    progressBar->CreateBar(steps);
    int number = firstLevel + 1;
    for (ProgressStep* step : progressBar->Steps()) step->Find<Text>("number")->SetText(fmt::format("{}", number++));
}

void BattleProgressWidgetController::DoInitialize() {
    subscriptions += levelEvents.OnBattleLevelInfoUpdate().Subscribe([this] { UpdateRoadmap(); });
    if (!model.HasActiveRoadMap()) model.CreateRoadmap(View().RoadmapSegments());
    Rebuild();
}

// The circles are made anew just when the level is off the roadmap; otherwise the active step
// moves along the existing bar.
void BattleProgressWidgetController::UpdateRoadmap() {
    if (!model.UpdateRoadmapStep()) {
        model.CreateRoadmap(View().RoadmapSegments());
        Rebuild();
    }
    View().UpdateRoadMapUI(model.GetRoadmapStep());
}

void BattleProgressWidgetController::Rebuild() {
    View().CreateRoadMapUI(model.GetRoadmap(), model.FirstLevel());
    View().UpdateRoadMapUI(model.GetRoadmapStep());
}

void BattleCurrencyWidgetView::Describe(Archive& archive) {
    archive.Field("animateTime", animateTime);
}

void BattleCurrencyWidgetView::OnLoad() {
    AnimatedWidgetView::OnLoad();
    label = Find<Text>("amount");
    subscriptions += onResourceUpdate.Subscribe([this] {
        Node& icon = *Find("icon");
        // The previous punch is ended first, so that quick updates do not leave two tweens working
        // on the same scale.
        tween::Kill(icon, true);
        tween::PunchScale(icon, Vec3(0.2f), animateTime, 4);
    });
}

void BattleCurrencyWidgetView::UpdateView(SuperNumber amount) {
    onResourceUpdate();
    label->SetText(amount.ToLine());
}

void BattleCurrencyWidgetController::DoInitialize() {
    subscriptions +=
        currencyInfo.OnCurrencyUpdateEvent().Subscribe([this] { View().UpdateView(currencyInfo.SoftCurrency()); });
    View().UpdateView(currencyInfo.SoftCurrency());
}

void BattleHealthWidgetView::OnLoad() {
    AnimatedWidgetView::OnLoad();
    playerHealthBar = Find<HealthBar>("playerHealthBar");
    enemyHealthBar = Find<HealthBar>("enemyHealthBar");
}

void BattleHealthWidgetController::DoInitialize() {
    subscriptions += nestModelInfo.OnEnemyHealthUpdateEvent().Subscribe([this] { DrawEnemy(); });
    subscriptions += nestModelInfo.OnPlayerHealthUpdateEvent().Subscribe([this] { DrawPlayer(); });
    subscriptions += nestModelInfo.OnPlayerDamageUpdateEvent().Subscribe([this] { DrawPlayer(); });
    DrawPlayer();
    DrawEnemy();
}

void BattleHealthWidgetController::DrawPlayer() {
    View().UpdatePlayerHealth(nestModelInfo.PlayerActivePower(), nestModelInfo.PlayerTotalPower(), true);
}

void BattleHealthWidgetController::DrawEnemy() {
    View().UpdateEnemyHealth(nestModelInfo.EnemyActivePower(), nestModelInfo.EnemyTotalPower(), true);
}

void BattleSkipWidgetView::OnLoad() {
    AnimatedWidgetView::OnLoad();
    skipButton = Find<AdsButton>("skipButton");
    subscriptions += skipButton->onClick.Subscribe([this] { OnSkipButtonClickEvent(); });
}

void BattleSkipWidgetController::DoInitialize() {
    subscriptions += View().OnSkipButtonClickEvent.Subscribe([this] { tasks.Run(OnSkipButton()); });
    subscriptions += customAdsService.RewardedVideoAvailabilityChanged.Subscribe(
        [this](bool isAvailable) { View().SetAdsButtonActive(isAvailable); });
}

// Turns the button on again after `OnSkipButton` has turned it off for an earlier battle.
Task<> BattleSkipWidgetController::ShowWidget(bool animated) {
    View().SetWidgetInteractable(true);
    return WidgetController::ShowWidget(animated);
}

Task<> BattleSkipWidgetController::HideWidget(bool animated) {
    View().SetWidgetInteractable(false);
    return WidgetController::HideWidget(animated);
}

Task<> BattleSkipWidgetController::OnSkipButton() {
    // A second tap while the video plays must not skip twice.
    if (!View().IsInteractable()) co_return;
    View().SetWidgetInteractable(false);
    // Without a video the tap has no effect, and the button is released so that the player can try
    // again.
    if (!customAdsService.IsRewardedAvailable()) {
        View().SetWidgetInteractable(true);
        co_return;
    }
    if (!co_await customAdsService.ShowRewardedAsync(Placements::BattleModeBattleSkip)) co_return;
    // Reported before the skip, so that the sugar and level are those of the battle being skipped.
    gameAnalytics.BattleModeSkipBattle(battleCurrencyProgress.SoftCurrency().ToLine(), battleLevelInfo.Level());
    battleSkippable.SkipBattle();
}

}  // namespace battle
