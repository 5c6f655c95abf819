#pragma once

#include "core/fwd.h"

/// What connects the game to the world outside: remote configuration, analytics, ads, consent and support.
namespace services {

using namespace core;

class AdsAvailableService;
class AdsService;
class AppVersionComparerService;
class CustomAdsService;
class GameAnalytics;
class GameRemoteConfig;
class GeolocationChecker;
class IGdprChecker;
class IRewardedService;
class LanguageManager;
class LocationRemoteConfig;
class RateUsRemoteConfig;
struct AdsData;
struct RemoteConfigSource;

}  // namespace services
