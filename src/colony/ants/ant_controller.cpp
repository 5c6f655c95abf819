/*
 * Runs one ant of the pool: it turns the events of the activity manager on its node into
 * animations and a ready report, and keeps the body on the surface of the food. OnLoad must come
 * first, since the other methods use the manager and the body that it finds. InitAnt then supplies
 * the level and the shared model. A send shows the body and starts the climb, which goes on in
 * late update until ResetAnt drops its subscription.
 */
#include "colony/ants/ant_controller.h"

#include "colony/world/food/ant_level_controller.h"
#include "engine/engine.h"

namespace colony {

void AntController::OnLoad() {
    activityManager = &GetNode().Get<AntActivityManager>();
    body = Find("body");
    subscriptions +=
        activityManager->OnActivityChange.Subscribe([this](Activities activity) { SetAnimation(activity); });
    subscriptions +=
        activityManager->OnAnimationChange.Subscribe([this](Activities activity) { SetAnimation(activity); });
    subscriptions += activityManager->OnTaskComplete.Subscribe([this] { SetAntReady(); });
}

void AntController::Construct(AntModel& antModel, const AntSkinsContainer& skins) {
    model = &antModel;
    skinsContainer = &skins;
}

void AntController::InitAnt(AntLevelController& newLevel) {
    level = newLevel;
    activityManager->SetUpAnt(*model);
}

void AntController::Show() {
    body->SetActive(true);
    // Show runs with each task, so a climb that is already subscribed is kept.
    if (!climbing) climbing = GetEngine().phases.lateUpdate.Subscribe([this] { Climb(); });
}

void AntController::SendAnt(FoodParticle& target) {
    Show();
    activityManager->SetFood(&target);
    activityManager->ActivateAnt(Activities::walk);
}

void AntController::SendAntOnVacation() {
    Show();
    activityManager->Activate(true);
    activityManager->SwitchToRelax();
}

void AntController::SetSkin(AntSkin skin) {
    // The skin starts as Default, so without the test for a view the first dressing in that skin
    // would stop here.
    if (std::exchange(currentSkin, skin) == skin && view) return;
    const SkinReference* reference = AntSkinsContainer::Find(skinsContainer->skins, skin);
    if (!reference || reference->assetReference.empty()) return;

    if (view) view->GetNode().Destroy();
    view = &body->Instantiate<AntView>(reference->assetReference);
    view->GetNode().SetLocalPosition(view->LocalPosition());
    // The new model has not heard of the activity under way and would otherwise wait for the next
    // change.
    view->SetAnimation(currentActivity);
    activityManager->SetCollectPosition(view->CollectRoot().Position());
    activityManager->OnSkinChange(skin);
}

void AntController::SetAnimation(Activities activity) {
    if (activity == Activities::relax) return;  // It goes on walking or standing, as its stroll says.
    currentActivity = activity;
    if (view) view->SetAnimation(activity);
}

void AntController::ResetAnt() {
    activityManager->ResetAnt();
    climbing.Reset();
    Hide();
}

void AntController::Climb() {
    constexpr float HalfLength = 0.45f;
    constexpr float Steepest = 60;
    constexpr float Agility = 12;
    if (!level) return;
    const Mat4& placement = GetNode().WorldMatrix();
    // Column 2 of the world matrix is the forward axis and column 3 the position, so the ground is
    // sampled ahead of the ant and behind it.
    const Vec3 nose = Vec3(placement[2]) * HalfLength;
    const float front = level->HeightAt(Vec3(placement[3]) + nose);
    const float back = level->HeightAt(Vec3(placement[3]) - nose);
    const float middle = (front + back) / 2;
    // Rising ground gives a negative pitch: a front 0.9 higher than the back, over a length of
    // 0.9, gives -45 degrees.
    const float slope = std::clamp(std::atan2(back - front, 2 * HalfLength) * RadToDeg, -Steepest, Steepest);
    if (std::abs(middle - height) < 0.001f && std::abs(slope - pitch) < 0.1f) return;

    // At 60 frames a second each step closes 12 / 60 = 0.2 of the remaining gap, so the body
    // glides over sudden edges.
    height = Lerp(height, middle, Agility * DeltaTime());
    pitch = Lerp(pitch, slope, Agility * DeltaTime());
    body->SetLocalPosition({0, height, 0});
    body->SetLocalRotation(AngleAxis(pitch, axis::Right));
}

}  // namespace colony
