#pragma once

#include <vector>

#include "engine/di/roles.h"
#include "library/rating/rate_us.h"

namespace library::rating {

class RateUsPopupModel {
public:
    explicit RateUsPopupModel(RateUsConfig& config) : config(config) {}

    const std::string& RateUrl() const { return config.RateUrl; }

private:
    const RateUsConfig& config;
};

/// Five stars, a rate button and a later button. It only draws and raises events.
class RateUsPopupView : public Component {
public:
    void Show();
    void Hide();
    /// Fills the stars up to this one, counted from 0.
    void ChangeStar(int index);

    Event<> OnLaterButtonClick;
    Event<int> OnRateButtonClick;

protected:
    void OnLoad() override;

private:
    Button* laterButton = nullptr;
    Button* rateButton = nullptr;
    std::vector<Button*> starsButton;
    std::vector<Image*> starsImage;
    std::string fullStarSprite = "icons/star";
    std::string unfullStarSprite = "icons/star_empty";
    int currentRate = 0;
};

/// Takes a rating of four stars or more as rated, and opens the store page; any answer closes the popup.
class RateUsPopupController : public IInitializable, public IDisposable {
public:
    static constexpr int MinRateValue = 4;

    RateUsPopupController(RateUsPopupModel& model, RateUsPopupView& view, IDevice& device)
        : model(model), view(view), device(device) {}

    void Initialize() override;
    void Dispose() override { subscriptions.Clear(); }
    void ShowWindow() const { view.Show(); }
    void OpenRateUrl() const;

    Event<> OnRateApp;

private:
    void Rate(int rating);

    RateUsPopupModel& model;
    RateUsPopupView& view;
    IDevice& device;
    Subscriptions subscriptions;
};

}  // namespace library::rating
