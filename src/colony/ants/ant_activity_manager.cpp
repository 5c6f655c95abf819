/*
 * Runs one ant's state machine: an update event drives the current activity, and ChangeActivity
 * ends it, starts the next and brings in its sound, event and vibration. Construct and SetUpAnt
 * must come before activation, which uses the broadcaster and the model. Activation turns the
 * agent and the update subscription on and off, while a pause keeps the subscription and only
 * skips the updates. The activities reach their food through the target held here, which can
 * become null at any time.
 */
#include "colony/ants/ant_activity_manager.h"

#include "colony/ants/ant_model.h"
#include "colony/world/food/food_particle.h"
#include "core/audio/game_audio_controller.h"
#include "core/flow/app_events_broadcaster.h"
#include "core/haptics/vibration_controller.h"
#include "engine/engine.h"
#include "engine/nav/nav_agent.h"

namespace colony {

void AntActivityManager::OnLoad() {
    collectRoot = Find("carryPoint");
    agent = &GetNode().Get<NavAgent>();
    // `isActive` starts out false, so Activate(false) would return early and leave the agent on;
    // it has to be switched off here.
    agent->SetEnabled(false);
    for (const auto& component : GetNode().Components()) {
        if (auto* activity = dynamic_cast<BaseActivity*>(component.get())) antActivities.push_back(activity);
    }
}

void AntActivityManager::Construct(AppEventsBroadcaster& broadcaster, VibrationController& vibration,
                                   GameAudioController& audio) {
    eventsBroadcaster = &broadcaster;
    vibrationController = &vibration;
    audioController = &audio;
}

void AntActivityManager::SetUpAnt(AntModel& antModel) {
    Activate(false);
    model = &antModel;
    for (BaseActivity* activity : antActivities) activity->SetModel(antModel, *agent, *this);
}

void AntActivityManager::Activate(bool activate) {
    // A repeated call changes nothing. ActivateAnt on an ant that is already out therefore doesn't
    // warp it home or subscribe twice, but only changes its activity.
    if (std::exchange(isActive, activate) == activate) return;
    agent->isStopped = !activate;
    agent->SetEnabled(activate);
    if (activate) {
        agent->Warp(model->HomePosition());
        updating = eventsBroadcaster->OnUpdateAction.Subscribe([this] { UpdateActivity(); });
    } else {
        agent->ResetPath();
        updating.Reset();
    }
}

void AntActivityManager::ActivateAnt(Activities activity) {
    Activate(true);
    ChangeActivity(activity);
}

void AntActivityManager::UpdateActivity() {
    const Time& time = GetEngine().time;
    // An activity gets its first update in the frame after its start, so time from before it began
    // isn't taken off its timer.
    if (currentState && !isOnPause && changedAt != time.frame) currentState->UpdateActivity(time.delta);
}

BaseActivity* AntActivityManager::FindActivity(Activities type) const {
    const auto found = std::find_if(antActivities.begin(), antActivities.end(),
                                    [&](auto* each) { return each->ActivityType == type; });
    return found == antActivities.end() ? nullptr : *found;
}

void AntActivityManager::FinishCurrent() {
    if (currentState) currentState->FinishActivity();
    // The id is cleared along with the stop, so a later call doesn't stop a sound that is no
    // longer this ant's.
    audioController->StopActivitySound(std::exchange(activitySoundId, -1));
}

void AntActivityManager::PlaySound() {
    audioController->StopActivitySound(activitySoundId);
    activitySoundId = audioController->PlayActivitySound(skin, currentState->ActivityType, true);
}

void AntActivityManager::ChangeActivity(Activities newActivity) {
    const std::uint64_t frame = GetEngine().time.frame;
    // A second change in the same frame is dropped, not queued: after one in frame 100, the next
    // can succeed in frame 101.
    if (std::exchange(changedAt, frame) == frame) return;

    // For the current activity, the finish and the sound are skipped, but it still starts again
    // below and the event is sent. If the node has no such activity, the ant is left without a
    // state.
    if (BaseActivity* next = FindActivity(newActivity); next != currentState) {
        FinishCurrent();
        currentState = next;
        if (currentState) PlaySound();
    }
    if (!currentState) return;
    currentState->StartActivity();
    OnActivityChange(newActivity);
    if (newActivity == Activities::collect) vibrationController->PlayVibration(HapticType::LightImpact, true);
}

void AntActivityManager::Pause() {
    isOnPause = agent->isStopped = true;
}

void AntActivityManager::Unpause() {
    isOnPause = agent->isStopped = false;
    if (currentState) PlaySound();
}

void AntActivityManager::ResetAnt() {
    Activate(false);
    // Must come before `currentState` is replaced, or the old activity would keep its speed
    // subscription.
    FinishCurrent();
    isOnPause = false;
    // Set directly, without StartActivity, a sound or an event, because the ant is now inactive.
    currentState = FindActivity(Activities::stay);
    // Only a piece that hangs on the carry point is destroyed. One that the ant was still walking
    // to stays in the world.
    if (foodTarget && foodTarget->GetNode().Parent() == collectRoot) foodTarget->GetNode().Destroy();
    foodTarget = nullptr;
}

void AntActivityManager::OnSkinChange(AntSkin newSkin) {
    // The new skin is stored even when there is no sound to switch, so the next PlaySound uses it.
    if (std::exchange(skin, newSkin) == newSkin || !currentState || !isActive || isOnPause) return;
    audioController->SwitchActivitySound(activitySoundId, skin, currentState->ActivityType, true);
}

FoodParticle* AntActivityManager::FoodTarget() const {
    return foodTarget.Get();
}

void AntActivityManager::SetFood(FoodParticle* food) {
    foodTarget = food;
}

void AntActivityManager::TakeFood(float time) {
    if (foodTarget) foodTarget->Take(*collectRoot, time);
}

void AntActivityManager::CollectFood() {
    if (foodTarget) foodTarget->CollectParticle(model->HomePosition(), model->CollectCurve());
}

}  // namespace colony
