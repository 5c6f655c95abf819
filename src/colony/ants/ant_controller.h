#pragma once

#include "colony/ants/ant_activity_manager.h"
#include "colony/ants/ant_skins_container.h"
#include "colony/ants/ant_view.h"

namespace colony {

/// One worker of the army's pool: its skin, and the hand-over of tasks to its activities.
class AntController : public Component {
public:
    void Construct(AntModel& antModel, const AntSkinsContainer& skins);

    /// For each level.
    void InitAnt(AntLevelController& newLevel);
    void SendAnt(FoodParticle& target);
    void SendAntOnVacation();
    /// A skin with no model leaves the old one on.
    void SetSkin(AntSkin skin);
    AntSkin CurrentSkin() const { return currentSkin; }
    /// Null until it has been dressed.
    AntView* SkinHandleResult() const { return view; }
    Activities CurrentActivity() const { return currentActivity; }
    void Pause(bool paused) { paused ? activityManager->Pause() : activityManager->Unpause(); }
    /// Back into the pool.
    void ResetAnt();
    void Hide() { body->SetActive(false); }
    void SetAnimation(Activities activity);
    void SetAntReady() { OnAntReady(*this); }

    /// It has finished its task.
    Event<AntController&> OnAntReady;

protected:
    void OnLoad() override;

private:
    void Show();
    /// The ground that it walks is flat, so its body is lifted and tilted to follow what is left of the food.
    void Climb();

    AntActivityManager* activityManager = nullptr;
    Node* body = nullptr;
    AntModel* model = nullptr;
    const AntSkinsContainer* skinsContainer = nullptr;

    Handle<AntLevelController> level;
    AntView* view = nullptr;
    AntSkin currentSkin = AntSkin::Default;
    Activities currentActivity = Activities::stay;
    Subscription climbing;
    float height = 0;
    float pitch = 0;
};

}  // namespace colony
