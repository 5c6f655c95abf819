#pragma once

#include "colony/fwd.h"
#include "core/numbers/super_number.h"
#include "engine/async/task.h"

namespace core {
class IWindowController;
}

/// Windows of the layers above, which the colony opens by name alone.
namespace app {
class SettingsWindowController;
}
namespace battle {
class BattleGameWindowController;
class BattleWelcomeBackWindowController;
}  // namespace battle
namespace boosters {
class SkinsWindowController;
}
namespace shop {
class NoAdsWindowController;
class ShopWindowController;
}  // namespace shop

/// What screens need of the layers above. Each is looked up on first use, and may be missing.

namespace colony {

/// The shop's popups. Each task ends when the popup has closed, or at once if it is not shown.
class IPopupProvider {
public:
    virtual ~IPopupProvider() = default;
    /// With the gems that are missing.
    virtual Task<> ShowMiniShopPopup(SuperNumber gemsNeeded) = 0;
    /// After an interstitial that `shownBy` showed: over it, once it is in front. With none, as when that window has
    /// closed, once no popup stands. Nothing if the offer stands or waits already.
    virtual Task<> ShowNoAdsPopup(const core::IWindowController* shownBy) = 0;
    virtual Task<> ShowInstagramPopup() = 0;
};

/// The one-time gems for a visit to the game's social page.
class ISocialReward {
public:
    virtual ~ISocialReward() = default;
    virtual bool IsAccepted() const = 0;
    virtual SuperNumber RewardGemsCount() const = 0;
    virtual std::string Url() const = 0;
    /// Pays the gems, the first time.
    virtual void SetAccepted() = 0;
};

class IBattleCurrencyProgress {
public:
    virtual ~IBattleCurrencyProgress() = default;
    /// The sugar held.
    virtual SuperNumber SoftCurrency() const = 0;
};

}  // namespace colony
