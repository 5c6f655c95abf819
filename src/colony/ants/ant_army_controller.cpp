/*
 * Keeps a pool of ants, lets them out of the nest one by one and finds food for each. Construct
 * comes first, then Init ties the pool to a level; SpawnAnts only raises a queue, which SpawnLoop
 * works off. An ant that reports ready goes through GetNewFood again, which picks a piece or sends
 * it to relax. `activeCount` divides the pool: ants before it are out, the rest are waiting, and
 * only ResetArmy brings it back to zero.
 */
#include "colony/ants/ant_army_controller.h"

#include "colony/ants/ant_model.h"
#include "colony/world/food/ant_level_controller.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace colony {

namespace {

constexpr double SpawnInterval = 0.5;

/// The free neighbour that is nearest to home, or the piece itself if none is nearer.
FoodParticle* NearestToHome(FoodParticle* piece, Vec3 home) {
    const auto distance = [&](const FoodParticle& each) { return SqrLength(each.GetNode().Position() - home); };
    FoodParticle* nearest = piece;
    for (const auto& neighbour : piece->Neighbours()) {
        // Neighbours can vanish, and a selected one already belongs to another ant.
        if (!neighbour || neighbour->IsSelected() || neighbour->IsCollected()) continue;
        // Squared lengths are enough to compare. A tie keeps the current piece, so the search
        // can't swing between two that are equally near.
        if (distance(*neighbour) < distance(*nearest)) nearest = neighbour.Get();
    }
    return nearest;
}

}  // namespace

void AntArmyController::Describe(Archive& archive) {
    archive.Field("antTemplate", antTemplate);
    archive.Field("poolSize", poolSize);
    archive.Field("foodMask", foodLayers);
}

void AntArmyController::OnLoad() {
    foodMask = GetEngine().layers.Mask(foodLayers);
}

void AntArmyController::Construct(AntModel& antModel, Lazy<ISkinSelection> skinSelection,
                                  const AntSkinsContainer& skinsContainer, ContentDelivery& delivery,
                                  Scheduler& scheduler) {
    model = &antModel;
    skins = skinSelection;
    nest = std::make_unique<AntNest>(skinsContainer, delivery, scheduler);
}

void AntArmyController::FindAnts(int count) {
    // Only ever adds: with 10 ants, a count of 15 creates 5 and a count of 8 none.
    while (std::ssize(ants) < count) {
        AntController& ant = *ants.emplace_back(&GetNode().Instantiate<AntController>(antTemplate, activated));
        subscriptions += ant.OnAntReady.Subscribe([this](AntController& ready) { GetNewFood(ready); });
        // Init reaches only the ants that exist when it runs, so later ones get the level here.
        if (levelController) ant.InitAnt(*levelController);
    }
}

void AntArmyController::ActivateArmy() {
    activated = true;
    for (AntController* ant : ants) ant->SetActive(true);
}

void AntArmyController::Init(AntLevelController& level, Node& newHome, Node& newRelaxZone,
                             std::function<void()> onChangeNest) {
    levelController = level;
    model->SetHome(newHome, newRelaxZone);
    nest->Init(newHome, std::move(onChangeNest));
    GetNode().SetPosition(newHome.Position());
    GetNode().SetRotation(newHome.Rotation());
    for (AntController* ant : ants) ant->InitAnt(level);
}

void AntArmyController::SpawnAnts(int count) {
    // More than the pool holds would only be dropped, one by one.
    const int most = static_cast<int>(ants.size());
    // With a pool of 10 and 7 queued, 5 more give 10, not 12. A negative count adds nothing, and
    // clamping before the sum keeps a huge one from overflowing.
    antQueue = std::min(antQueue + std::clamp(count, 0, most), most);
    // A running loop sees the larger queue by itself; a second one would let ants out at twice the
    // pace.
    if (!spawning.IsRunning()) spawning = tasks.Run(SpawnLoop());
}

Task<> AntArmyController::SpawnLoop() {
    co_await tasks.Delay(SpawnInterval);
    while (antQueue > 0) {
        // During a pause the queue is kept, and the loop looks again each frame.
        if (onPause) {
            co_await tasks.NextFrame();
            continue;
        }
        // Taken off even if no ant is free, so a request that can't be met is dropped and the loop
        // still ends.
        --antQueue;
        const bool taken = FindFreeAnt();
        co_await tasks.Delay(SpawnInterval);
        if (taken) co_await tasks.NextFrame();
    }
}

bool AntArmyController::FindFreeAnt() {
    if (!levelController || activeCount == ants.size()) return false;
    AntController& ant = *ants[activeCount++];
    ApplySkinSpeed(SelectedSkin());
    ant.SetSkin(SelectedSkin());
    GetNewFood(ant);
    return true;
}

void AntArmyController::GetNewFood(AntController& ant) {
    FoodParticle* candidate = levelController->GetFoodParticle();
    if (!candidate) return ant.SendAntOnVacation();
    FoodParticle& target = ChooseTarget(*candidate);
    // Marked before the ant is sent, so that the search for the next ant passes over this piece.
    target.SelectParticle();
    ant.SendAnt(target);
}

FoodParticle& AntArmyController::ChooseTarget(FoodParticle& candidate) const {
    constexpr float SightRange = 500;
    constexpr int StepsTowardsHome = 5;
    const Vec3 home = model->HomePosition();
    // The ray runs from home towards the candidate, so the first piece it meets is on the near
    // side of the food. If it hits nothing, or something that isn't food, the candidate itself is
    // the start.
    const Ray sight{home, Normalized(candidate.GetNode().Position() - home)};
    const auto hit = GetEngine().physics.Raycast(sight, SightRange, foodMask);
    FoodParticle* inFront = hit ? hit->collider->GetNode().TryGet<FoodParticle>() : nullptr;

    FoodParticle* target = inFront ? inFront : &candidate;
    for (int step = 0; step < StepsTowardsHome; ++step) {
        FoodParticle* nearer = NearestToHome(target, home);
        // Stops as soon as no neighbour is nearer. From a piece at distance 9 with neighbours
        // leading to 7 and then 6, the third step finds nothing better and 6 is chosen.
        if (std::exchange(target, nearer) == nearer) break;
    }
    return *target;
}

void AntArmyController::ResetArmy() {
    // Cancelled first, so that no ant comes out during the reset.
    spawning.Cancel();
    antQueue = 0;
    // Must run while `activeCount` still tells which ants are out. Clearing the level afterwards
    // makes FindFreeAnt refuse until the next Init.
    for (AntController* ant : ActiveAnts()) ant->ResetAnt();
    activeCount = 0;
    levelController = nullptr;
}

void AntArmyController::SetPaused(bool paused) {
    onPause = paused;
    // Ants still in the nest need no call, since `onPause` holds back the spawn loop.
    for (AntController* ant : ActiveAnts()) ant->Pause(paused);
}

void AntArmyController::JumpAnts() {
    for (AntController* ant : ActiveAnts()) ant->GetNode().SetPosition(ant->GetNode().Position() + axis::Up * 0.3f);
}

AntSkin AntArmyController::SelectedSkin() const {
    // The skin selection may not be there yet; until then the ants wear the default skin and walk
    // at normal speed.
    return skins.TryGet() ? skins->SelectedSkin() : AntSkin::Default;
}

void AntArmyController::ApplySkinSpeed(AntSkin skin) {
    // Set to 1 as well as to 2, so that the doubling of an earlier skin doesn't remain.
    model->SetSkinSpeedMultiplier(skins.TryGet() && skins->HasDoubleSpeed(skin) ? 2 : 1);
}

void AntArmyController::SetSkin(AntSkin skin) {
    ApplySkinSpeed(skin);
    // The others are dressed as they come out.
    for (AntController* ant : ActiveAnts()) ant->SetSkin(skin);
    SpawnNest(skin, false);
}

}  // namespace colony
