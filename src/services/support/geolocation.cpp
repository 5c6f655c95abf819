/*
 * Asks a web service for the player's country: one class settles on its first outcome, while the
 * other asks on each call and keeps its last good answer.
 */
#include "services/support/geolocation.h"

#include "engine/assets/archive.h"
#include "engine/host/host.h"
#include "services/get_json.h"

namespace services {

namespace {

Task<std::optional<GeoData>> Ask(Web& web, const Config& config, Log& log) {
    return GetJson<GeoData>(
        &web, {.url = JoinUrl(config.Get("geolocationUrl"), "/json/"), .timeoutSeconds = 10, .sizeLimit = 16 << 10},
        &log, "The look-up of the player's country");
}

}  // namespace

void GeoData::Describe(Archive& archive) {
    archive.Field("country", country);
    archive.Field("countryCode", countryCode);
}

Task<GeoData> GeolocationChecker::GetData() {
    // Until there is an outcome, a new call replaces the look-up under way. Earlier callers wait
    // on the same completion, so they get the newer look-up's result.
    if (!currentData.IsDone()) {
        tasks.CancelAll();
        tasks.Run(LookUp());
    }
    return currentData.Wait();
}

Task<> GeolocationChecker::LookUp() {
    const auto answer = co_await Ask(web, config, log);
    // A failed look-up also completes, with the "n/a" defaults, so it is not tried again.
    currentData.Set(answer.value_or(GeoData()));
}

Task<> GeolocationManager::GetIpGeoData() {
    const auto answer = co_await Ask(web, config, log);
    if (!answer) co_return log.Info("The player's country is not known");
    geoData = *answer;
}

}  // namespace services
