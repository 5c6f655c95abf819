/*
 * Reads the time and the zone from the system afresh on every call, so a change to either shows at
 * once.
 */
#include "desktop/system_clock.h"

#include <chrono>
#include <ctime>

namespace desktop {

DateTime SystemClock::UtcNow() const {
    return DateTime::FromUnixSeconds(
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Positive east of Greenwich, with daylight saving included: 7200 for UTC+2.
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace desktop
