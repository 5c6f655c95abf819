#pragma once

#include "engine/scene/component.h"
#include "shop/fwd.h"

namespace shop {

/// The small video icon on a button that is paid with a rewarded video. Gone once rewarded videos are free.
class RewardButtonIcon : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(CustomAdsService& ads);

protected:
    void OnEnable() override;
    void OnDisable() override { availability = {}; }

private:
    void OnUpdated();

    bool rebuildLayout = false;
    CustomAdsService* adsService = nullptr;
    Subscription availability;
};

/// A sale button for the main screen that bounces in and out with the sale, showing its countdown.
class MainScreenSaleView : public Component {
public:
    /// Acts only on a change.
    void SetActive(bool isActive);
    void SetTimer(const std::string& timeToNext);
    bool IsShown() const { return isEnabled; }

    Event<> Clicked;

protected:
    void OnLoad() override;

private:
    Button* button = nullptr;
    Text* timerText = nullptr;
    bool isEnabled = false;
};

}  // namespace shop
