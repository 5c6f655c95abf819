/*
 * Lifts the bottom edge of a screen above the ad banner, both when the screen is shown and when
 * the banner's size is reported as changed.
 */
#include "colony/screens/common/full_screen_view.h"

#include "core/flow/app_events_broadcaster.h"
#include "core/saves/data_container.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/ads_data.h"

namespace colony {

void FullScreenView::Construct(DataContainer& dataContainer, AppEventsBroadcaster& events) {
    adsData = &dataContainer.GetData<AdsData>();
    subscriptions += events.OnScreenSizeChange.Subscribe([this](int bannerSize) { UpdateSize(bannerSize); });
}

Task<> FullScreenView::Show() {
    // The event tells only of changes after `Construct`, so the stored size is applied before the
    // window appears.
    UpdateSize(adsData->BannerSize);
    return BaseWindowView::Show();
}

void FullScreenView::UpdateSize(int bannerSize) {
    RectTransform& rect = GetNode().GetRect();
    // Offsets are in canvas units: a banner of 150 pixels at a scale factor of 1.5 lifts the edge
    // by 100. The left offset is kept.
    rect.SetOffsetMin(
        {rect.OffsetMin().x, static_cast<float>(bannerSize) / GetNode().TryGetInParents<Canvas>()->ScaleFactor()});
}

}  // namespace colony
