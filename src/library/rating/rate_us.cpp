/*
 * Asks for a rating when the model allows it and records the answer. The request goes from the
 * service to the platform's IRateUs; the answer comes back as its event, on which the service
 * marks the record and raises OnRated.
 */
#include "library/rating/rate_us.h"

#include "core/saves/data_container.h"
#include "library/rating/rate_us_popup.h"

namespace library::rating {

bool RateUsModel::CanShowRateWindow() const {
    return !dataContainer.GetData<RateUsData>().WasRated() &&
           rateConditionalProvider.GetConditionalValue() >= rateUsConfig.Value;
}

void RateUsModel::MarkRated() const {
    dataContainer.GetData<RateUsData>().MarkRated();
}

RateUsService::RateUsService(RateUsModel& rateUsModel, IRateUs& rateUs)
    : rateUsModel(rateUsModel), rateUs(rateUs), rating(rateUs.OnRateApp().Subscribe([this] { MarkRated(); })) {}

void RateUsService::ShowRateWindow() const {
    if (rateUsModel.CanShowRateWindow()) rateUs.MarkRated();
}

// Passes the popup's event on as its own, which is the one the service listens to.
AndroidRateUs::AndroidRateUs(RateUsPopupController& rateUsPopupController)
    : rateUsPopupController(rateUsPopupController),
      relay(rateUsPopupController.OnRateApp.Subscribe([this] { onRateApp(); })) {}

void AndroidRateUs::MarkRated() {
    rateUsPopupController.ShowWindow();
}

}  // namespace library::rating
