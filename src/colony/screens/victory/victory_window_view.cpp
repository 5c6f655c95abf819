/*
 * Shows the reward and its two buttons, reports which was pressed, flies the gems, and swaps the
 * buttons for a loading sign while the next level loads.
 */
#include "colony/screens/victory/victory_window_view.h"

#include "engine/async/when.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"

namespace colony {

void VictoryWindowView::OnLoad() {
    loadingWindow = Find("loading");
    buttons = Find("buttons");
    rewardButton = Find<Button>("rewardButton");
    claimButton = Find<Button>("claimButton");
    gemsCountText = Find<Text>("reward");
    multiplierText = Find<Text>("rewardButton/label");
    spawnFrom = Find("showcase");
    gemCounterIcon = Find("gems/icon");
    spawnAnimator = Find<FlyingIcons>("flyingGems");
}

void VictoryWindowView::Init(SuperNumber rewardAmount, float multiplier) {
    // The last showing may have ended with the loading sign up, and nothing else here takes it
    // down.
    SetLoading(false);
    multiplierText->SetParameter("v", fmt::format("{}", multiplier));
    gemsCountText->SetParameter("v", rewardAmount.ToLine());
}

Task<bool> VictoryWindowView::WaitButtons() {
    // WhenAny gives the index of the first to finish, so 0 is the video button.
    co_return co_await WhenAny(WhenRaised(rewardButton->OnAnyClick), WhenRaised(claimButton->OnClick)) == 0;
}

void VictoryWindowView::SetRewardedAvailable(bool available) {
    rewardButton->interactable = available;
    rewardButton->GetNode().Get<Panel>().SetColor(available ? "green" : "grey");
}

Task<> VictoryWindowView::AnimateClaim(SuperNumber bonus) {
    gemsCountText->SetParameter("v", bonus.ToLine());
    // One icon per gem within limits: a Value of 0.4 flies 1 and 250 flies 100. Clamping first
    // also keeps the cast within int's range.
    const int count = static_cast<int>(std::nearbyint(std::clamp(bonus.Value, 1.f, 100.f)));
    return spawnAnimator->Fly(count, spawnFrom, gemCounterIcon);
}

void VictoryWindowView::SetLoading(bool isLoading) {
    loadingWindow->SetActive(isLoading);
    buttons->SetActive(!isLoading);
}

}  // namespace colony
