#include "shop/popups/popup_provider.h"

#include "core/windows/window_commands.h"
#include "engine/host/device.h"
#include "shop/offers/offer_models.h"
#include "shop/offers/starter_pack_window.h"
#include "shop/popups/instagram_popup.h"
#include "shop/popups/mini_shop.h"
#include "shop/popups/sale_popup.h"
#include "shop/products/product.h"

namespace shop {

PopupProvider::PopupProvider(ProductCatalogue& catalogue, GameResourceProvider& resourceProvider,
                             ShowWindowCommandProvider& showWindow, ShowModalWindowCommandProvider& showModal,
                             MiniShopModel& shopModel, InstagramPopupModel& instagramPopupModel, SaleModel& saleModel,
                             StarterPackModel& starterPackModel, const WindowStackQuery& windows, IDevice& device)
    : resourceProvider(resourceProvider),
      products(catalogue.AllOf(ProductKind::Gems)),
      shopModel(shopModel),
      instagramPopupModel(instagramPopupModel),
      saleModel(saleModel),
      showWindow(showWindow),
      showModal(showModal),
      starterPackModel(starterPackModel),
      windows(windows),
      device(device) {
    if (products.empty()) throw std::runtime_error("The catalogue holds no gem pack");
}

std::pair<const BaseProduct*, const BaseProduct*> PopupProvider::ChoosePacks(float gemsMissing) const {
    // Callers pass what is still missing, so the gems held are not counted a second time.
    const BaseProduct* closest = nullptr;
    const BaseProduct* biggest = nullptr;
    for (const BaseProduct* each : products) {
        if (each->Count() >= gemsMissing && (!closest || each->Count() < closest->Count())) closest = each;
        if (!biggest || each->Count() >= biggest->Count()) biggest = each;
    }
    if (closest == biggest) closest = nullptr;
    return {closest, biggest};
}

Task<> PopupProvider::ShowMiniShopPopup(SuperNumber gemsNeeded) {
    // A pack that waits its turn opens in it, after the window that lacks the gems: the mini-shop serves now.
    if (starterPackModel.IsAvailable() && !windows.IsWaiting<StarterPackWindowController>()) {
        co_await showModal.Create().ExecuteOverFront<StarterPackWindowController>();
        co_await starterPackModel.WaitForClosed();
        co_return;
    }
    const auto [closest, biggest] = ChoosePacks(gemsNeeded.ToFraction());
    shopModel.SetData(closest, biggest);
    Task<> closed = shopModel.WaitForClosed();
    co_await showWindow.Create().ExecuteOverFront<MiniShopController>();
    co_await std::move(closed);
}

Task<> PopupProvider::ShowNoAdsPopup(const IWindowController* shownBy) {
    if (windows.IsOpen<SalePopupController>() || windows.IsWaiting<SalePopupController>()) co_return;
    saleModel.Reset();
    Task<> closed = saleModel.WaitForClosed();
    const ShowModalWindowCommand show = showModal.Create();
    co_await (shownBy ? show.Execute<SalePopupController>(*shownBy) : show.Execute<SalePopupController>());
    // Not opened, as when the window that asked has closed before its turn: no close is coming.
    if (windows.IsOpen<SalePopupController>()) co_await std::move(closed);
}

Task<> PopupProvider::ShowInstagramPopup() {
    if (instagramPopupModel.IsAccepted() || instagramPopupModel.IsPopupShown() || !device.IsReachable()) co_return;
    // Marked shown however the wait ends, so that it never comes twice.
    struct MarkShown {
        InstagramPopupModel& model;
        ~MarkShown() { model.SetShown(); }
    } markShown{instagramPopupModel};
    Task<> closed = instagramPopupModel.WaitForClosed();
    co_await showModal.Create().Execute<InstagramPopupController>();
    co_await std::move(closed);
}

}  // namespace shop
