#pragma once

#include "boosters/wheel/wheel_window_view.h"
#include "core/windows/base_window_controller.h"

namespace boosters {

/// Spins the wheel for a spin or for gems, and pays the prize that it drew: plainly, or multiplied for a video or for
/// gems. A spin, once paid, runs to its end: taps to spin again and to close wait until the prize has been taken.
class WheelOfFortuneWindowController : public BaseWindowController<WheelOfFortuneWindowView> {
public:
    WheelOfFortuneWindowController(WheelWindowModel& model, WheelPrizeActivator& activator,
                                   AntWithChestBonusModel& chest, SkinsModel& skins, ScreenFlow& flow,
                                   CustomAdsService& ads, GameAnalytics& analytics, GameResourceProvider& resources,
                                   VibrationController& vibration, GameAudioController& audio,
                                   PopUpCallbacks& popUpCallbacks, Random& random);

    Task<> ShowWindow() override;
    /// Turning or waiting for its prize to be taken.
    bool IsBusy() const { return isSpinning || currentPrize; }

protected:
    void DoInitialize() override;

private:
    void UpdateView();
    void LockView(bool isAvailable);
    void FakeSpin();
    Task<> TrySpin(bool forGems);
    bool CanPay(const WheelPrizeConfig& prize) const;
    /// Whether a spin could win anything.
    bool CanPayAny() const;
    /// Null when no prize can pay.
    WheelPrizeConfig* DrawPrize();
    void SpinComplete(bool forGems);
    /// The skin whose card a skin prize gives, while that skin is still to be won.
    const SkinsModel::SkinSettings* PrizeSkin(const WheelPrizeConfig& prize) const;
    Task<> Claim(colony::ClaimKind chosen);
    void Reject();
    void RefreshClose();

    WheelWindowModel* model = nullptr;
    WheelPrizeActivator* activator = nullptr;
    AntWithChestBonusModel* chest = nullptr;
    SkinsModel* skins = nullptr;
    ScreenFlow* flow = nullptr;
    CustomAdsService* ads = nullptr;
    GameAnalytics* analytics = nullptr;
    GameResourceProvider* resources = nullptr;
    VibrationController* vibration = nullptr;
    GameAudioController* audio = nullptr;
    PopUpCallbacks* popUpCallbacks = nullptr;
    Random* random = nullptr;

    std::vector<WheelPrizeConfig*> prizes;
    /// Drawn and not yet taken.
    WheelPrizeConfig* currentPrize = nullptr;
    bool isSpinning = false;
    /// The pause before the close button has passed.
    bool closeDue = false;
    BusyFlag busy;
};

}  // namespace boosters
