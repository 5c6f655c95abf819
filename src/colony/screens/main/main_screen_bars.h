#pragma once

#include "colony/fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace colony {

/// The refill bar, the food held and the food that a piece brings. It sits on a node above them all.
class ResourceBarView : public Component {
public:
    void SetResourceBar(const EconomyModelContainer& economy, const GameResourceProvider& resources);

protected:
    void OnLoad() override;

private:
    Text* limitText = nullptr;
    Text* refillText = nullptr;
    Text* incomeText = nullptr;
    Text* foodText = nullptr;
    Slider* progressBar = nullptr;
};

/// The colony's level, its ants, and how far the next ant has grown. It sits on a node above them all.
class GrowProgressBarView : public Component {
public:
    void Describe(Archive& archive) override;

    void SetProgress(float fraction);
    void SetAntCount(int count);
    void SetLevelProgress(float fill, int level, bool isInstant);

protected:
    void OnLoad() override;

private:
    Text* progress = nullptr;
    Text* antCountText = nullptr;
    Text* levelText = nullptr;
    Slider* progressBar = nullptr;
    /// In bar lengths a second.
    float fillTime = 0.6f;
    Tween filling;
};

}  // namespace colony
