#pragma once

#include "colony/screens/rate_us/rate_us_controller.h"
#include "core/windows/base_window_controller.h"

namespace colony {

/// It draws nothing: the store's sheet is the prompt.
class RateUsWindowView : public BaseWindowView {};

/// Stays open for as long as the store's review flow runs.
class RateUsWindowController : public BaseWindowController<RateUsWindowView> {
public:
    RateUsWindowController(NativeRateUsManager& nativeRateUsManager, Log& log)
        : nativeRateUsManager(nativeRateUsManager), log(log) {}

    Task<> ShowWindow() override {
        co_await BaseWindowController::ShowWindow();
        log.Info("Try to show rate us");
        try {
            co_await nativeRateUsManager.LaunchReview();
        } catch (const std::exception& error) {
            log.Error("[RATE US] had error during native call \n {} ", error.what());
        }
        co_await tasks.Delay(0.05);
        co_await Close();
    }

private:
    NativeRateUsManager& nativeRateUsManager;
    Log& log;
};

}  // namespace colony
