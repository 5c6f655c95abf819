#pragma once

#include "colony/ants/ant_activities.h"

namespace core {
class GameAudioController;
class VibrationController;
}  // namespace core

namespace colony {

/// One ant's state machine, over the activities on its node. It changes activity at most once a frame.
class AntActivityManager : public Component {
public:
    void Construct(AppEventsBroadcaster& broadcaster, VibrationController& vibration, GameAudioController& audio);

    void SetUpAnt(AntModel& antModel);
    bool IsActive() const { return isActive; }
    /// An inactive ant stands aside: it is not updated, and the others do not walk round it.
    void Activate(bool activate);
    void ActivateAnt(Activities activity);
    /// Changing to the current activity starts it again.
    void ChangeActivity(Activities newActivity);
    void SwitchToRelax() { ChangeActivity(Activities::relax); }
    void Pause();
    void Unpause();
    /// Back into the nest, silent and not paused. A piece that it carries is lost.
    void ResetAnt();
    void OnSkinChange(AntSkin newSkin);

    /// Null if it has none, or the piece is gone.
    FoodParticle* FoodTarget() const;
    void SetFood(FoodParticle* food);
    void TakeFood(float time);
    void CollectFood();
    /// In the world.
    void SetCollectPosition(Vec3 position) { collectRoot->SetPosition(position); }

    void ChangeAnimation(Activities activity) { OnAnimationChange(activity); }
    void SetReady() { OnTaskComplete(); }

    Event<Activities> OnActivityChange;
    /// While it relaxes: it walks or stands.
    Event<Activities> OnAnimationChange;
    Event<> OnTaskComplete;

protected:
    void OnLoad() override;

private:
    BaseActivity* FindActivity(Activities type) const;
    void FinishCurrent();
    void PlaySound();
    void UpdateActivity();

    Node* collectRoot = nullptr;
    NavAgent* agent = nullptr;
    std::vector<BaseActivity*> antActivities;
    AppEventsBroadcaster* eventsBroadcaster = nullptr;
    VibrationController* vibrationController = nullptr;
    GameAudioController* audioController = nullptr;

    AntModel* model = nullptr;
    BaseActivity* currentState = nullptr;
    Handle<FoodParticle> foodTarget;
    AntSkin skin = AntSkin::Default;
    Subscription updating;
    /// The frame of the last change of activity.
    std::optional<std::uint64_t> changedAt;
    bool isActive = false;
    bool isOnPause = false;
    int activitySoundId = -1;
};

}  // namespace colony
