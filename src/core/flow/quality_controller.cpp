#include "core/flow/quality_controller.h"

#include "engine/engine.h"

namespace core {

IsDeviceWeakChecker::IsDeviceWeakChecker(IDevice& device, Log& log) {
    constexpr int FirstStrongApiLevel = 27;
    // As in "Android OS 8.0 / API-26 (...)". Other systems have dashes too, such as in the version of their kernel.
    const std::string system = device.OperatingSystem();
    const std::size_t dash = system.find('-');
    if (!system.starts_with("Android") || dash == std::string::npos) return;
    const auto androidAPILevel = ParseNumber<int>(system.substr(dash + 1, 3));
    if (!androidAPILevel) return;

    IsDeviceWeak = *androidAPILevel < FirstStrongApiLevel;
    log.Info("Android API level - {}", *androidAPILevel);
}

void QualityController::UpdateTargetFrameRate() {
    engine.targetFrameRate = checker.IsDeviceWeak ? 30 : 60;
}

}  // namespace core
