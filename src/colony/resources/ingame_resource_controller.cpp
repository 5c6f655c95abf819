/*
 * Turns time, deliveries and purchases into resources and experience. Construct must supply the
 * four collaborators before Start subscribes to them. After that, Update drives the refill while
 * events drive food, experience and the pause.
 */
#include "colony/resources/ingame_resource_controller.h"

#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/world/ant_world_controller.h"

namespace colony {

void IngameResourceController::Construct(AntWorldController& antWorld, GameResourceProvider& resourceProvider,
                                         EconomyModelContainer& economyModel, SceneLoader& sceneLoader) {
    this->antWorld = &antWorld;
    this->resourceProvider = &resourceProvider;
    this->economyModel = &economyModel;
    this->sceneLoader = &sceneLoader;
}

void IngameResourceController::Start() {
    subscriptions += sceneLoader->OnSceneChange.Subscribe([this](SceneType scene) { PauseIncome(scene); });
    subscriptions += antWorld->OnFoodCollected.Subscribe([this] { AddFood(); });
    for (LevelUpgrade* upgrade : economyModel->Upgrades()) {
        subscriptions += upgrade->OnLevelUp.Subscribe([this] { economyModel->ExperienceModel().AddExp(); });
    }
}

void IngameResourceController::Update() {
    // The timer stands still during a pause: with 0.4 seconds left at the start of a battle, 0.4
    // are left after it.
    if (isOnPause) return;
    if (tickTimer > 0) {
        tickTimer -= DeltaTime();
        return;
    }
    // Reached on the frame after the timer has run out. The count restarts from a full second,
    // whatever the overshoot.
    tickTimer = 1;
    AddRefill();
}

void IngameResourceController::AddRefill() {
    const SuperNumber refilled =
        resourceProvider->GetResourceValue(ResourceType::refill) + economyModel->RefillSpeedModel().Speed();
    // With 95 held, a speed of 10 and a limit of 100, the result is 100. An amount already above
    // the limit is brought down to it.
    resourceProvider->SetResource(ResourceType::refill, std::min(refilled, economyModel->RefillLimitModel().Limit()));
}

void IngameResourceController::AddFood() {
    // The food multipliers are already in this figure, so it is added as it is.
    resourceProvider->AddResource(ResourceType::food, economyModel->AntPowerModel().PowerMultiplied());
}

void IngameResourceController::PauseIncome(SceneType scene) {
    // Other scenes leave the pause as it was.
    if (scene == SceneType::Game || scene == SceneType::Battle) isOnPause = scene == SceneType::Battle;
}

}  // namespace colony
