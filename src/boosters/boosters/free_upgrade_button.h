#pragma once

#include "boosters/fwd.h"
#include "engine/scene/component.h"

namespace boosters {

class FreeUpgradeBoosterModel;

/// The badge of the free-upgrade offer: "Free x 3" and a ring with the offer time left.
class FreeUpgradeButtonView : public Component {
public:
    void SetClickNumber(int clicks);
    void SetOfferFill(float fill);

    Event<> OnButtonClick;

protected:
    void OnLoad() override;

private:
    Text* clickText = nullptr;
    Graphic* offerFill = nullptr;
};

/// Puts the badge on the button of the upgrade on offer, and plays the video when it is tapped. `upgrades` says which
/// card of the main screen shows each upgrade, and on which side of it the badge sits.
class FreeUpgradeButtonController : public Component {
public:
    struct UpgradeButtonData {
        /// The upgrade's saved name.
        std::string Upgrade;
        /// The card's node on the main screen.
        std::string Button;
        bool IsRightSided = false;

        void Describe(Archive& archive);
    };

    void Describe(Archive& archive) override { archive.Field("upgrades", upgrades); }
    void Construct(BoosterModelContainer& boosters, CustomAdsService& adsService);

protected:
    void OnLoad() override;
    void Start() override;

private:
    void ActivationCheck();
    void SetOnButton();
    void SetFill(float fill);
    void Hide();
    Task<> ActivateBooster();

    std::vector<UpgradeButtonData> upgrades;
    FreeUpgradeBoosterModel* model = nullptr;
    CustomAdsService* ads = nullptr;
    FreeUpgradeButtonView* rightView = nullptr;
    FreeUpgradeButtonView* leftView = nullptr;
    /// A video was asked for the offer that is up.
    bool isClicked = false;
};

}  // namespace boosters
