#pragma once

#include "colony/screens/common/claim_buttons_view.h"
#include "core/windows/base_window_view.h"

namespace colony {

/// "1h 2m 5s", from the largest unit that is not zero. Only the seconds are rounded, so 59.6 reads "60s".
std::string FormatAwayTime(double seconds);

class WelcomeBackWindowView : public BaseAnimatedWindowView {
public:
    ClaimButtonsView& Claim() const { return *claim; }
    void SetAwayTimeData(double seconds);
    /// `current` and `future` are how full the refill is before and after. `isBought` hides the offer of more time.
    void SetResourceData(float current, float future, SuperNumber refill, SuperNumber food, bool isBought);

protected:
    void OnLoad() override;

private:
    ClaimButtonsView* claim = nullptr;
    Text* awayText = nullptr;
    Text* foodReward = nullptr;
    Text* refillReward = nullptr;
    Graphic* currentRefill = nullptr;
    Graphic* futureRefill = nullptr;
    Node* offer = nullptr;
};

}  // namespace colony
