/*
 * Runs a food from its first open stage to its completion. Load builds a group for each stage and
 * must come before the other calls that use the groups; ants then ask for pieces, and a stage
 * without any left opens the next. Claims move the stages on and lower the relief, while
 * deliveries count towards the progress.
 */
#include "colony/world/food/ant_level_controller.h"

#include "engine/nav/nav_surface.h"

namespace colony {

void AntLevelController::Load(int stage, const std::vector<int>& collectedFood) {
    origin = GetNode().Position();
    total = static_cast<int>(baked->PieceCount());
    // A stage outside the level is brought into range: 7 in a level of three becomes 2.
    stage = std::clamp(stage, 0, baked->StageCount() - 1);
    for (int index = 0; index < baked->StageCount(); ++index) {
        auto& group =
            *foodGroups.emplace_back(&GetNode().CreateChild("stage").AddComponent<FoodParticleGroup>(*baked, index));
        subscriptions += group.OnParticleTaken.Subscribe([this, index](int piece) { relief.Remove(index, piece); });
        subscriptions += group.OnParticleCollected.Subscribe([this] { CollectedFood(); });
        if (index > stage) group.CombineGroup();
        // Stages already eaten count as delivered and leave the relief. With stages of 10, 10 and
        // 12 pieces, a start at stage 1 with 4 delivered gives a progress of 14 / 32.
        if (index < stage) {
            group.Hide();
            collected += group.ParticleCount();
            for (int piece = 0; piece < group.ParticleCount(); ++piece) relief.Remove(index, piece);
        }
    }
    Open(stage);
    foodGroups[stage]->LoadGroup(collectedFood);
    collected += static_cast<int>(collectedFood.size());
}

void AntLevelController::Open(int stage) {
    // The old bed goes first, as on loading at stage 0 both lines concern the same group.
    foodGroups[std::exchange(currentStage, stage)]->HideBed();
    foodGroups[stage]->UnCombineGroup();
    // Only the last stage has to be delivered; the earlier ones need no more than their claims.
    if (!IsLastStage()) return;
    subscriptions += foodGroups[stage]->OnGroupCollected.Subscribe([this] { CompleteLevel(); });
    tasks.Run(CountDown());
}

FoodParticle* AntLevelController::GetFoodParticle() {
    FoodParticle* piece = foodGroups[currentStage]->GetFoodParticle();
    // Moves on by one stage at most in a call, and only when the current one has nothing to give.
    return piece || !NextStage() ? piece : foodGroups[currentStage]->GetFoodParticle();
}

bool AntLevelController::NextStage() {
    if (IsLastStage()) {
        // Raised at each request that finds the last stage without a piece, not just at the first.
        OnCompleteSelect();
        return false;
    }
    Open(currentStage + 1);
    return true;
}

void AntLevelController::CollectedFood() {
    ++collected;
    OnFoodCollect();
}

Task<> AntLevelController::CountDown() {
    constexpr double LastStageSeconds = 30;
    co_await tasks.Delay(LastStageSeconds);
    CompleteLevel();
}

// Delivery, the countdown and DebugComplete can all end up here; the exchange lets only the first
// raise the event.
void AntLevelController::CompleteLevel() {
    if (!std::exchange(isComplete, true)) OnCompleteCollect();
}

std::vector<NavSurface*> AntLevelController::HelperSurfaces() const {
    return GetNode().GetAllInChildren<NavSurface>();
}

void AntLevelController::HideNavigationBase() {
    if (Node* navigationBase = GetNode().TryFind("navigationBase")) navigationBase->SetActive(false);
}

}  // namespace colony
