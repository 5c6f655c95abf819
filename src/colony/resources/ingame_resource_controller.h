#pragma once

#include "colony/fwd.h"
#include "core/flow/scene_loader.h"

namespace colony {

/// The colony's income: refill once a second, except during battle; food for each piece delivered; experience for each
/// upgrade bought.
class IngameResourceController : public Component {
public:
    void Construct(AntWorldController& antWorld, GameResourceProvider& resourceProvider,
                   EconomyModelContainer& economyModel, SceneLoader& sceneLoader);

protected:
    void Start() override;

private:
    void Update() override;
    void AddFood();
    void AddRefill();
    void PauseIncome(SceneType scene);

    AntWorldController* antWorld = nullptr;
    GameResourceProvider* resourceProvider = nullptr;
    EconomyModelContainer* economyModel = nullptr;
    SceneLoader* sceneLoader = nullptr;
    float tickTimer = 1;
    bool isOnPause = false;
};

}  // namespace colony
