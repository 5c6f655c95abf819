#pragma once

#include "colony/screens/common/screen_services.h"
#include "core/windows/base_window_controller.h"
#include "shop/fwd.h"
#include "shop/popups/close_signal.h"

namespace shop {

/// The one-time gems for a visit to the game's social page, and whether its popup has been shown. Both are items of
/// the player's profile. One for the interface's scene.
class InstagramPopupModel : public colony::ISocialReward, public CloseSignal {
public:
    static constexpr char ItemId[] = "instagram";
    static constexpr char ShownId[] = "instagramShown";

    InstagramPopupModel(BaseUserProfileModel& profileModel, GameResourceProvider& resourceProvider,
                        GameRemoteConfig& remoteConfig, DataContainer& dataContainer, std::string url)
        : profileModel(profileModel),
          resourceProvider(resourceProvider),
          remoteConfig(remoteConfig),
          dataContainer(dataContainer),
          url(std::move(url)) {}

    bool IsAccepted() const override;
    SuperNumber RewardGemsCount() const override;
    std::string Url() const override { return url; }
    /// Pays the gems, the first time only.
    void SetAccepted() override;
    bool IsPopupShown() const;
    void SetShown();

private:
    BaseUserProfileModel& profileModel;
    GameResourceProvider& resourceProvider;
    GameRemoteConfig& remoteConfig;
    DataContainer& dataContainer;
    std::string url;
};

class InstagramPopupView : public BaseAnimatedWindowView {
public:
    void Describe(Archive& archive) override { archive.Field("noThanksDelay", noThanksDelay); }
    /// Hides the decline until `noThanksDelay` has passed.
    void SetData(SuperNumber rewardGemsCount);
    /// True if the player accepted.
    Task<bool> Closed();

protected:
    void OnLoad() override;

private:
    Task<> ShowNoThanks(float delay);

    Text* gemsCountText = nullptr;
    Node* declineButton = nullptr;
    Event<> accept;
    Event<> decline;
    float noThanksDelay = 2;
};

/// Asks once for a visit to the social page, which pays its gems.
class InstagramPopupController : public BaseWindowController<InstagramPopupView> {
public:
    InstagramPopupController(InstagramPopupModel& instagramPopupModel, GameAnalytics& analytics, IDevice& device)
        : instagramPopupModel(instagramPopupModel), analytics(analytics), device(device) {}

    Task<> ShowWindow() override;

private:
    Task<> Flow();

    InstagramPopupModel& instagramPopupModel;
    GameAnalytics& analytics;
    IDevice& device;
    static constexpr char popupName[] = "instagram";
};

}  // namespace shop
