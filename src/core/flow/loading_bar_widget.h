#pragma once

#include "core/fwd.h"
#include "engine/scene/component.h"

namespace core {

/// The bar of a loading screen: fills the graphic of its node "fill".
class LoadingBarWidget : public Component {
public:
    void Describe(Archive& archive) override;

    /// Moves on from where it is. A new call takes over from one still running.
    void UpdateProgress(float fillAmount);
    void ResetProgress();

    Event<> OnProgressBarFilled;

protected:
    void OnLoad() override;

private:
    Graphic* loadingFillImage = nullptr;
    float fillingAnimationDuration = 0.4f;
};

}  // namespace core
