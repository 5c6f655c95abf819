#pragma once

#include "colony/screens/common/screen_services.h"
#include "shop/fwd.h"

namespace shop {

/// Opens the shop's popups for the rest of the game: the mini-shop for a gem shortfall, the no-ads sale popup and the
/// one-time social-page reward. Each task ends when its popup has closed. It grants nothing itself. One for the
/// interface's scene.
class PopupProvider : public colony::IPopupProvider {
public:
    PopupProvider(ProductCatalogue& catalogue, GameResourceProvider& resourceProvider,
                  ShowWindowCommandProvider& showWindow, ShowModalWindowCommandProvider& showModal,
                  MiniShopModel& shopModel, InstagramPopupModel& instagramPopupModel, SaleModel& saleModel,
                  StarterPackModel& starterPackModel, const WindowStackQuery& windows, IDevice& device);

    /// With the gems still missing: offers the smallest pack that covers them, and the biggest.
    Task<> ShowMiniShopPopup(SuperNumber gemsNeeded) override;
    Task<> ShowNoAdsPopup(const IWindowController* shownBy) override;
    Task<> ShowInstagramPopup() override;

    /// The smallest pack whose count covers `gemsMissing` (none if it is also the biggest), and the biggest.
    std::pair<const BaseProduct*, const BaseProduct*> ChoosePacks(float gemsMissing) const;

private:
    GameResourceProvider& resourceProvider;
    std::vector<const BaseProduct*> products;
    MiniShopModel& shopModel;
    InstagramPopupModel& instagramPopupModel;
    SaleModel& saleModel;
    ShowWindowCommandProvider& showWindow;
    ShowModalWindowCommandProvider& showModal;
    StarterPackModel& starterPackModel;
    const WindowStackQuery& windows;
    IDevice& device;
};

}  // namespace shop
