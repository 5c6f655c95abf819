#pragma once

#include "engine/async/completion.h"
#include "engine/async/task_scope.h"
#include "services/fwd.h"

/// The player's country, from the service at "geolocationUrl".
namespace services {

struct GeoData {
    std::string country = "n/a";
    std::string countryCode = "n/a";

    void Describe(Archive& archive);
};

/// For the support mail. The first answer is kept for the whole run, even if it is "n/a".
class GeolocationChecker {
public:
    GeolocationChecker(Web& web, Config& config, Scheduler& scheduler, Log& log)
        : web(web), config(config), log(log), tasks(scheduler) {}

    Task<GeoData> GetData();

private:
    Task<> LookUp();

    Web& web;
    const Config& config;
    Log& log;
    Completion<GeoData> currentData;
    TaskScope tasks;
};

/// For the support messenger. It asks each time it is told to, and says "n/a" until it has had an answer.
class GeolocationManager {
public:
    GeolocationManager(Web& web, Config& config, Log& log) : web(web), config(config), log(log) {}

    Task<> GetIpGeoData();
    const std::string& Country() const { return geoData.country; }
    const std::string& CountryCode() const { return geoData.countryCode; }

private:
    Web& web;
    const Config& config;
    Log& log;
    GeoData geoData;
};

}  // namespace services
