/*
 * Gives the level-up window its parts: the level and food texts, the claim buttons, and a social
 * reward that stays hidden until ShowSocialReward is called.
 */
#pragma once

#include "colony/screens/common/claim_buttons_view.h"
#include "core/windows/base_window_view.h"

namespace colony {

class LevelUpWindowView : public BaseAnimatedWindowView {
public:
    // The pointer starts null, so call this only once claim has been set.
    ClaimButtonsView& Claim() const { return *claim; }
    void SetParameters(int level, SuperNumber food);
    /// The button is hidden until this is called.
    void ShowSocialReward(SuperNumber gems, bool isTaken);

    Event<> InstagramClicked;

protected:
    void OnLoad() override;

private:
    ClaimButtonsView* claim = nullptr;
    Text* headerText = nullptr;
    Text* foodRewardText = nullptr;
    Button* instagramButton = nullptr;
    Node* instagramRewardDisplay = nullptr;
    Text* instagramRewardCount = nullptr;
};

}  // namespace colony
