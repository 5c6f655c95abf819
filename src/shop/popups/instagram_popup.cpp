/*
 * Offers gems for opening a link and records the answer as items in the player's profile.
 * ShowWindow fills the view and starts Flow, which waits for accept or decline, then updates the
 * model, signals its waiter and closes the window.
 */
#include "shop/popups/instagram_popup.h"

#include "colony/resources/game_resource_provider.h"
#include "core/profile/base_user_profile_model.h"
#include "core/saves/data_container.h"
#include "engine/async/when.h"
#include "engine/engine.h"
#include "engine/host/device.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "services/analytics/game_analytics.h"
#include "services/remote_config/game_remote_config.h"

namespace shop {

bool InstagramPopupModel::IsAccepted() const {
    return profileModel.HasItem(ItemId);
}

SuperNumber InstagramPopupModel::RewardGemsCount() const {
    return SuperNumber::Raw(remoteConfig.instagramGemsCount, 0);
}

// The profile item is what marks the reward as paid. Saving comes after both changes, so the
// marker and the gems are in place when it is called.
void InstagramPopupModel::SetAccepted() {
    if (IsAccepted()) return;
    profileModel.AddItem(ItemId, 1);
    resourceProvider.AddResource(ResourceType::gem, RewardGemsCount());
    dataContainer.Save();
}

bool InstagramPopupModel::IsPopupShown() const {
    return profileModel.HasItem(ShownId);
}

void InstagramPopupModel::SetShown() {
    if (!IsPopupShown()) profileModel.AddItem(ShownId, 1);
}

void InstagramPopupView::OnLoad() {
    BaseAnimatedWindowView::OnLoad();
    gemsCountText = Find<Text>("reward/amount");
    declineButton = Find("declineButton");
    subscriptions += Find<Button>("acceptButton")->OnClick.Subscribe([this] { accept(); });
    subscriptions += declineButton->Get<Button>().OnClick.Subscribe([this] { decline(); });
}

void InstagramPopupView::SetData(SuperNumber rewardGemsCount) {
    gemsCountText->SetText("+" + rewardGemsCount.ToLine("0.#"));
    declineButton->SetActive(false);
}

Task<bool> InstagramPopupView::Closed() {
    // Index 0 is accept; 1 and 2 both mean decline. ShowNoThanks itself ends on a decline, so the
    // delay running out does not end the wait.
    const int first = co_await WhenAny(WhenRaised(accept), WhenRaised(decline), ShowNoThanks(noThanksDelay));
    co_return first == 0;
}

Task<> InstagramPopupView::ShowNoThanks(float delay) {
    // Rounds the delay to whole milliseconds: 1.2346 becomes 1.235.
    co_await tasks.Delay(std::round(delay * 1000) / 1000);
    declineButton->SetActive(true);
    co_await WhenRaised(decline);
}

Task<> InstagramPopupController::ShowWindow() {
    View().SetData(instagramPopupModel.RewardGemsCount());
    co_await BaseWindowController::ShowWindow();
    analytics.PopUp(PopUpStates::show, popupName, PopUpAcceptTypes::link);
    // Runs as its own task, so ShowWindow returns once the window is open instead of waiting for
    // the answer.
    tasks.Run(Flow());
}

Task<> InstagramPopupController::Flow() {
    // Shown again while its answer is awaited, it must not ask, and pay, a second time.
    const auto running = flowing.TryEnter();
    if (!running) co_return;
    if (co_await View().Closed()) {
        device.OpenLink(instagramPopupModel.Url());
        instagramPopupModel.SetAccepted();
        instagramPopupModel.SetShown();
        analytics.PopUp(PopUpStates::accept, popupName, PopUpAcceptTypes::link);
    } else {
        instagramPopupModel.SetShown();
        analytics.PopUp(PopUpStates::skip, popupName, PopUpAcceptTypes::link);
    }
    // The waiter is released before the window starts to close.
    instagramPopupModel.Close();
    co_await Close();
}

}  // namespace shop
