/*
 * Fills the level-up window with its numbers and passes on taps on the social button. `OnLoad`
 * must run first, since it finds the nodes that the other methods write to.
 */
#include "colony/screens/level_up/level_up_window_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace colony {

void LevelUpWindowView::OnLoad() {
    claim = Find<ClaimButtonsView>("claim");
    headerText = Find<Text>("level");
    foodRewardText = Find<Text>("reward/amount");
    instagramButton = Find<Button>("socialButton");
    instagramRewardDisplay = Find("socialReward");
    instagramRewardCount = Find<Text>("socialReward/amount");
    subscriptions += instagramButton->OnClick.Subscribe([this] {
        // The event comes first, so the controller has handled the tap before the reward's display
        // disappears.
        InstagramClicked();
        instagramRewardDisplay->SetActive(false);
    });
}

void LevelUpWindowView::SetParameters(int level, SuperNumber food) {
    headerText->SetParameter("v", std::to_string(level));
    foodRewardText->SetParameter("v", food.ToLine());
}

void LevelUpWindowView::ShowSocialReward(SuperNumber gems, bool isTaken) {
    // The button stays in use after the gems are taken; only the display of the reward, such as
    // "+25", is hidden.
    instagramButton->SetActive(true);
    instagramRewardCount->SetText("+" + gems.ToLine());
    instagramRewardDisplay->SetActive(!isTaken);
}

}  // namespace colony
