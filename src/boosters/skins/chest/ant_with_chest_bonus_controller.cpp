/*
 * Runs the life of the chest ant: the model's timer sends one out along the current location's
 * path, and it goes away after the offer has been opened, when it is missed or when the level is
 * completed. A button follows it on the screen and opens the offer. The model keeps the timing and
 * is told of each outcome, while the controller owns the ant and lets go of it in ReleaseInstance.
 * OnLoad has to come before Construct, because even the early exit there uses the button.
 */
#include "boosters/skins/chest/ant_with_chest_bonus_controller.h"

#include "boosters/skins/cards/buy_cards_window.h"
#include "boosters/skins/chest/ant_with_chest_bonus_model.h"
#include "colony/screens/main/main_screen_window_controller.h"
#include "colony/world/ant_world_controller.h"
#include "colony/world/locations/location_database.h"
#include "colony/world/locations/world_save_data.h"
#include "core/saves/data_container.h"
#include "core/windows/window_commands.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/custom_ads_service.h"

namespace boosters {

void AntWithChestBonusController::OnLoad() {
    chestButton = Find<Node>("chestButton");
    chestButton->SetActive(false);
    subscriptions += chestButton->Get<Button>().OnClick.Subscribe([this] { tasks.Run(OnAntClick()); });
}

void AntWithChestBonusController::OnDestroy() {
    // Unsubscribed first, so the ant's end cannot call back into a controller that is going away.
    missing.Reset();
    if (antWithChest) antWithChest->GetNode().Destroy();
}

void AntWithChestBonusController::Construct(ShowModalWindowCommandProvider& showModal, const WindowStackQuery& windows,
                                            AntWithChestBonusModel& model, SkinsModel& skins, AntWorldController& world,
                                            const AntSkinsContainer& skinsContainer, DataContainer& dataContainer,
                                            const CustomAdsService& ads, SceneLoader& sceneLoader) {
    this->showModal = &showModal;
    this->windows = &windows;
    this->model = &model;
    this->skins = &skins;
    this->world = &world;
    this->skinsContainer = &skinsContainer;
    worldSaveData = &dataContainer.GetData<WorldSaveData>();
    // Leaves before anything is subscribed, so a player without ads, or with no free skin left to
    // unlock, never gets an ant.
    if (ads.IsNoAds() || !skins.HasLockedFreeSkins()) return DisableBonus();

    camera = world.GetNode().Find<Camera>("camera");
    subscriptions += sceneLoader.OnSceneChange.Subscribe([this](SceneType scene) { OnSceneChange(scene); });
    // Completing a level counts as a missed ant, and the chest is rejected just as at OnMiss.
    subscriptions += world.OnLevelComplete.Subscribe([this] { OnAntMiss(); });
    subscriptions += model.OnUserChoose.Subscribe([this](bool) { OnUserGotCards(); });
    subscriptions += model.OnDisableBonus.Subscribe([this] { DisableBonus(); });
    subscriptions += model.OnTimerEnd.Subscribe([this] { SpawnAnt(); });
}

void AntWithChestBonusController::SpawnAnt() {
    // The last free skin may have been unlocked since Construct, so this is asked again for every
    // ant.
    if (!skins->HasLockedFreeSkins()) return;
    antSkin = model->GetCardType();
    const SkinReference* chest = AntSkinsContainer::Find(skinsContainer->chests, antSkin);
    // A skin without a chest asset sends no ant this time.
    if (!chest || chest->assetReference.empty()) return;

    auto& ant = world->GetNode().Instantiate<AntWithChestController>(chest->assetReference, false);
    antWithChest = ant;
    const std::vector<Vec3>& path = world->Locations().GetLocation(worldSaveData->LocationID).AntWithChestPath;
    ant.GetNode().SetLocalPosition(path.empty() ? Vec3() : path.front());
    // Turns the ant along the first leg of its path: from (0, 0, 0) to (0, 0, 2) it looks along
    // (0, 0, 2). One point gives no direction, so the rotation is left alone.
    if (path.size() > 1) ant.GetNode().SetLocalRotation(LookRotation(path[1] - path[0]));
    // Activated only once it stands at the start of its path and faces the right way.
    ant.GetNode().SetActive(true);
    ant.SetPath(path);
    ant.SetSpeed(model->AntSpeed());
    missing = ant.OnMiss.Subscribe([this] { OnAntMiss(); });
}

bool AntWithChestBonusController::IsInView() const {
    return antWithChest && camera && windows->IsOnTop<colony::MainScreenWindowController>();
}

// Runs after the frame's updates, so the button follows where the ant is now and not where it was
// a frame ago.
void AntWithChestBonusController::LateUpdate() {
    chestButton->SetActive(IsInView());
    // IsInView has checked the ant and the camera, so past this line both can be used.
    if (!chestButton->IsActiveSelf()) return;
    // Aims 0.6 units above the ant's origin.
    const Vec3 pixel = camera->WorldToScreenPoint(antWithChest->GetNode().Position() + Vec3(0, 0.6f, 0));
    const Node& parent = *chestButton->Parent();
    // Anchored at the parent's lower left corner.
    chestButton->GetRect().anchoredPosition =
        Vec2(parent.InverseTransformPoint({pixel.x, pixel.y, 0})) - parent.GetRect().LocalRect().min;
}

Task<> AntWithChestBonusController::OnAntClick() {
    if (!antWithChest) co_return;
    const SkinProgress* progress = skins->Progress(model->Skin());
    // The wheel may have unlocked the chest's skin since the ant set out.
    if (!progress || !progress->IsLocked()) co_return;
    // Started before the offer opens, so it applies whichever way the player answers.
    model->StartClickedCooldown();
    co_await showModal->Create().Execute<BuyCardsWindowController>();
    // The ant is kept until the offer's command has finished. ReleaseInstance also copes with an
    // ant that has gone in the meantime.
    ReleaseInstance();
}

// The cards just taken may have unlocked the last free skin, which ends the bonus; otherwise the
// model's timing goes on.
void AntWithChestBonusController::OnUserGotCards() {
    if (!skins->HasLockedFreeSkins()) return DisableBonus();
    model->Unpause();
}

void AntWithChestBonusController::OnAntMiss() {
    model->Reject();
    ReleaseInstance();
}

// Can be called with no ant out, as DisableBonus does from Construct.
void AntWithChestBonusController::ReleaseInstance() {
    missing.Reset();
    if (antWithChest) antWithChest->GetNode().DestroyNow();
    antWithChest = nullptr;
    chestButton->SetActive(false);
}

void AntWithChestBonusController::OnSceneChange(SceneType scene) {
    if (scene == SceneType::Battle) {
        previousSceneType = SceneType::Battle;
        model->Pause();
        if (antWithChest) antWithChest->Pause();
    } else if (scene == SceneType::Game && previousSceneType == SceneType::Battle) {
        previousSceneType = SceneType::Game;
        if (antWithChest)
            antWithChest->Unpause();
        else
            model->Unpause();
    }
}

void AntWithChestBonusController::DisableBonus() {
    ReleaseInstance();
    // Dropped before the node is destroyed, so no event of the model, the world or the scene
    // loader reaches the controller while it waits for its end.
    subscriptions = {};
    GetNode().Destroy();
}

}  // namespace boosters
