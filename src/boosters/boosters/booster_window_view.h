#pragma once

#include "boosters/fwd.h"
#include "core/windows/base_window_view.h"

namespace boosters {

/// The popup of one booster: what it gives, a button for a video, one for gems (or for free) and a decline that shows
/// only after a pause. Each booster has a thin type of its own, named in its layout.
class BoosterWindowView : public BaseAnimatedWindowView {
public:
    /// What each accept button gives, and the gem price; a free button keeps its authored price.
    void SetRewards(std::string forAds, std::string forGems, std::string price);
    /// The same gift either way.
    void SetRewardTerm(const std::string& term, std::string price);
    /// How long the booster runs for each, in whole seconds, in the player's language.
    void SetRewardTimes(float forAds, float forGems, std::string price);
    /// A grey video button still answers; the controller then does nothing.
    void SetButtonLock(bool isLocked);
    /// Hides the decline for this long, on every opening.
    void DelayClose(float seconds);
    /// Scales in; a view whose sheet has a content scaler opens at the scale at which the sheet fits the screen.
    Task<> Show() override;

    Event<> OnCloseClick;
    /// True for the video button.
    Event<bool> OnActivateForAds;

protected:
    void OnLoad() override;

private:
    Task<> RevealClose(float seconds);

    Node* content = nullptr;
    UIContentScaler* contentScaler = nullptr;
    Panel* adsFace = nullptr;
    Text* adsLabel = nullptr;
    Text* gemLabel = nullptr;
    Text* gemPrice = nullptr;
    Node* closeButton = nullptr;
};

class AutoClickWindowView : public BoosterWindowView {};
class BonusFoodWindowView : public BoosterWindowView {};
class BonusGemsWindowView : public BoosterWindowView {};
class FullRefillWindowView : public BoosterWindowView {};
class FreeGrowWindowView : public BoosterWindowView {};
class AntSpeedWindowView : public BoosterWindowView {};

/// The ant-power popup also shows how much of the effect is left, against its cap, and the multiplier.
class AntPowerBoosterWindowView : public BoosterWindowView {
public:
    void SetDuration(float remaining, float maxDuration);
    void SetMultiplier(float multiplier);

protected:
    void OnLoad() override;

private:
    Text* leftoverText = nullptr;
    Text* maxTimeText = nullptr;
    Text* multiplierText = nullptr;
    Graphic* progressBar = nullptr;
};

/// "4m 10s", from the largest unit that is not zero, each cut down: 119.7 s reads "1m 59s".
std::string FormatBoosterTime(float seconds);

}  // namespace boosters
