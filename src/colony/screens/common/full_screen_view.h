#pragma once

#include "colony/fwd.h"
#include "colony/screens/common/bottom_bar_view.h"
#include "core/windows/base_window_view.h"

namespace colony {

/// Base of the five screens that have a "bottomBar". It keeps clear of the ad banner.
class FullScreenView : public BaseWindowView {
public:
    void Construct(DataContainer& dataContainer, AppEventsBroadcaster& events);
    Task<> Show() override;

    BottomBarView& BottomBar() const { return *Find<BottomBarView>("bottomBar"); }
    void SetBattleLock(bool isUnlocked) { BottomBar().ButtonOf(Tab::Battle).SetButtonUnlocked(isUnlocked); }
    /// Raises its bottom edge by this many pixels.
    void UpdateSize(int bannerSize);

private:
    const AdsData* adsData = nullptr;
};

}  // namespace colony
