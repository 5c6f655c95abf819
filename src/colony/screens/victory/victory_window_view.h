#pragma once

#include "colony/screens/common/flying_icons.h"
#include "core/numbers/super_number.h"
#include "core/windows/base_window_view.h"

namespace colony {

class VictoryWindowView : public BaseAnimatedWindowView {
public:
    void Init(SuperNumber rewardAmount, float multiplier);
    /// True for the video, false for the plain claim. The video button counts also while it is locked: the video then
    /// fails, and the plain bonus is paid.
    Task<bool> WaitButtons();
    void SetRewardedAvailable(bool available);
    /// Flies gems to their counter.
    Task<> AnimateClaim(SuperNumber bonus);
    void ShowLoading() { SetLoading(true); }

protected:
    void OnLoad() override;

private:
    void SetLoading(bool isLoading);

    Node* loadingWindow = nullptr;
    Node* buttons = nullptr;
    Button* rewardButton = nullptr;
    Button* claimButton = nullptr;
    Text* gemsCountText = nullptr;
    Text* multiplierText = nullptr;
    Node* spawnFrom = nullptr;
    Node* gemCounterIcon = nullptr;
    FlyingIcons* spawnAnimator = nullptr;
};

}  // namespace colony
