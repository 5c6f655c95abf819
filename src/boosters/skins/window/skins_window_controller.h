#pragma once

#include "boosters/skins/window/skins_window_view.h"
#include "core/windows/base_window_controller.h"

namespace colony {
class ScreenFlow;
}

namespace boosters {

class ISkinShop;

/// The skins screen of the bottom bar. A tap on an unlocked card dresses the colony at once; one on a locked card
/// shows it. Draws of cards are paid for with a video or with gems, and after `adsCountToStartTimer` draws for videos
/// that button rests for a while. One draw or purchase runs at a time, until its result has been taken.
class SkinsWindowController : public BaseWindowController<SkinsWindowView> {
public:
    static constexpr char Placement[] = "SkinsWindow";
    /// How the preview stands at first, in degrees.
    static constexpr float DefaultAngle = -145;
    /// How much larger than in the colony a skin is shown.
    static constexpr float PreviewScale = 1.7f;
    /// How long the preview walks before it stands, in milliseconds.
    static constexpr int AnimationDelayFrom = 2000;
    static constexpr int AnimationDelayTo = 3000;

    SkinsWindowController(ScreenFlow& flow, ShowModalWindowCommandProvider& showModal,
                          ObjectToRenderTextureRendererController& renderer, AntWorldController& world,
                          GameResourceProvider& resources, SkinsModel& skins, CustomAdsService& ads, GameClock& clock,
                          Random& random, Scheduler& scheduler, AntSkinsContainer& antSkinsContainer,
                          DataContainer& dataContainer, Lazy<ISkinShop> skinShop);

    Task<> ShowWindow() override;
    Task<> HideWindow() override;
    /// The skin last tapped, if any.
    std::optional<AntSkin> SelectedSkin() const { return selectedSkin; }
    /// Whether a draw or purchase is under way.
    bool IsActivated() const { return activation != nullptr; }

protected:
    void DoInitialize() override;

private:
    Task<> OnCardClicked(AntSkin skin);
    Task<> PlayAnimation(Handle<Node> model);
    void UpdateButtons(AntSkin skin);
    Task<> TryGetCards(bool forAds);
    void OnGotCards(bool forAds);
    Task<> TryBuySkin(AntSkin skin);
    void OnUserChoose(std::optional<AntSkin> unlockedSkin, bool forAds);
    void UpdateTimer();
    Task<> OpenScreen(Tab tab);
    void UnloadResources();
    bool IsUnlocked(AntSkin skin) const;

    ScreenFlow* flow = nullptr;
    ShowModalWindowCommandProvider* showModal = nullptr;
    ObjectToRenderTextureRendererController* renderer = nullptr;
    AntWorldController* world = nullptr;
    GameResourceProvider* resources = nullptr;
    const AntSkinsContainer* skinsContainer = nullptr;
    SkinsModel* skins = nullptr;
    CustomAdsService* ads = nullptr;
    GameClock* clock = nullptr;
    Random* random = nullptr;
    Scheduler* scheduler = nullptr;
    SkinsData* data = nullptr;
    Lazy<ISkinShop> shop;

    BusyFlag busy;
    /// Held from a draw's start until its result has been taken, and through a purchase.
    BusyFlag::Claim activation;
    Handle<Node> previewModel;
    std::optional<AntSkin> selectedSkin;
    Subscriptions openSubscriptions;
};

}  // namespace boosters
