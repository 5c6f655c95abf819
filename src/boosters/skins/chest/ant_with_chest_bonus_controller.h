#pragma once

#include "boosters/skins/chest/ant_with_chest_controller.h"
#include "colony/ants/ant_skins_container.h"
#include "core/flow/scene_loader.h"
#include "engine/ui/ui_component.h"

namespace boosters {

class AntWithChestBonusModel;
class SkinsModel;

/// Sends the chest ant across the colony when one is due, and opens the chest's offer when the player taps it. Its
/// "chestButton" follows the ant on the screen, behind the windows, while the colony's main screen is in front. It
/// removes itself for good once ads are gone, rewards are free or no free skin is left to unlock.
class AntWithChestBonusController : public Component {
public:
    void Construct(ShowModalWindowCommandProvider& showModal, const WindowStackQuery& windows,
                   AntWithChestBonusModel& model, SkinsModel& skins, AntWorldController& world,
                   const AntSkinsContainer& skinsContainer, DataContainer& dataContainer, const CustomAdsService& ads,
                   SceneLoader& sceneLoader);

    /// Null while none is out.
    AntWithChestController* AntWithChest() const { return antWithChest.Get(); }

protected:
    void OnLoad() override;
    /// The ant goes with it.
    void OnDestroy() override;

private:
    void LateUpdate() override;
    void SpawnAnt();
    Task<> OnAntClick();
    void OnAntMiss();
    void OnUserGotCards();
    void OnSceneChange(SceneType scene);
    void ReleaseInstance();
    void DisableBonus();
    bool IsInView() const;

    ShowModalWindowCommandProvider* showModal = nullptr;
    const WindowStackQuery* windows = nullptr;
    AntWithChestBonusModel* model = nullptr;
    SkinsModel* skins = nullptr;
    const AntSkinsContainer* skinsContainer = nullptr;
    AntWorldController* world = nullptr;
    const WorldSaveData* worldSaveData = nullptr;
    Handle<Camera> camera;
    Node* chestButton = nullptr;

    Handle<AntWithChestController> antWithChest;
    Subscription missing;
    AntSkin antSkin = AntSkin::Default;
    SceneType previousSceneType = SceneType::Game;
};

}  // namespace boosters
