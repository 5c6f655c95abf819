/*
 * Binds the services of this layer, and the settings they read, into the container. Most calls
 * only register a type, while Eager marks those to be built without waiting for a request. Where a
 * binding ends in As, other code can depend on the interface instead of the concrete class. The
 * analytics and ads installers also resolve the DataContainer on the spot, so it must be bound
 * before they run.
 */
#include "services/installers.h"

#include "core/flow/app_events_broadcaster.h"
#include "core/flow/game_clock.h"
#include "core/saves/data_container.h"
#include "engine/engine.h"
#include "services/ads/ads_data.h"
#include "services/ads/ads_service.h"
#include "services/ads/banner_show_controller.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placeholder_ads.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/game_analytics.h"
#include "services/analytics/install_refferer_bridge.h"
#include "services/analytics/networks/buffered_networks.h"
#include "services/analytics/networks/direct_networks.h"
#include "services/analytics/request_idfa.h"
#include "services/consent/gdpr_checker.h"
#include "services/consent/gdpr_controller.h"
#include "services/consent/gdpr_root.h"
#include "services/consent/gdpr_settings.h"
#include "services/remote_config/game_remote_config.h"
#include "services/remote_config/location_remote_config.h"
#include "services/remote_config/providers.h"
#include "services/remote_config/rate_us_remote_config.h"
#include "services/support/app_update.h"
#include "services/support/geolocation.h"
#include "services/support/support_mail.h"

namespace services {

void RegisterComponents(ComponentRegistry& registry) {
    // Includes components that are also bound as templates below, such as PlaceholderAds and
    // GdprRoot.
    registry.Add<BannerShowController, PlaceholderAds, RequestIdfa, AppUpdateWindowView>();
    registry.Add<GdprRoot, GdprInterfaceView, PrivacySettingsWindowView, CustomToggle, ClickableLink>();
}

void InstallRemoteConfig(Container& container, Scene& scene) {
    container.Bind<RemoteValues>();
    // Bound under the interface because the RemoteConfigSource constructor asks for an
    // IRemoteConfigProvider.
    container.Bind<FirebaseRemoteConfig>().As<IRemoteConfigProvider>();
    container.Bind<RemoteConfigSource>();
    // GameRemoteConfig applies the kept values and starts its fetch on injection. Being eager, it
    // does so early and not at the first use of a setting.
    scene.BindSettings<GameRemoteConfig>("settings/services/game_remote_config").Eager();
    scene.BindSettings<RateUsRemoteConfig>("settings/services/rate_us").Eager();
    scene.BindSettings<LocationRemoteConfig>("settings/services/location_indexes").Eager();
}

void IntegrationInstaller::InstallBindings(Container& container) {
    container.Bind<FirebaseService>();
}

void AnalyticsInstaller::InstallBindings(Container& container, Scene& scene) {
    // Transient gives each requester an instance of its own, so no two of them share a buffer of
    // events.
    container.BindTransient<EventFlusher>();
    container.BindTransient<EventBuffer>();
    container.Bind<CommonParametersProvider>();
    container.Bind<AnalyticsService>().As<IAnalyticsService>();
    scene.BindSettings<AttributionSettings>("settings/services/attribution");
    // The five networks share one interface, so code that handles them need not name a concrete
    // class.
    container.Bind<AmplitudeAnalyticsNetwork>().As<IAnalyticsNetwork>();
    container.Bind<AppMetricaAnalyticsNetwork>().As<IAnalyticsNetwork>();
    container.Bind<AppsFlyerAnalyticsNetwork>().As<IAnalyticsNetwork>();
    container.Bind<FacebookAnalyticsNetwork>().As<IAnalyticsNetwork>();
    container.Bind<FirebaseAnalyticsNetwork>().As<IAnalyticsNetwork>();
    container.Bind<InstallReffererBridge>();
    container.Bind<GameAnalytics>();
    // This runs during installation, so the GameClock has to be bound by now as well. The time is
    // in UTC, which a change of time zone does not shift.
    container.Resolve<DataContainer>().GetData<AnalyticsData>().StampInstall(container.Resolve<GameClock>().UtcNow());
}

void AdsInstaller::InstallBindings(Container& container, Scene& scene) {
    // The host's pointer is null where it offers no ad SDK. The placeholder then fills the role,
    // so an IAdSdk can be resolved in either case.
    if (IAdSdk* sdk = scene.GetEngine().host.ads) {
        container.BindInstance(*sdk);
    } else {
        scene.BindTemplate<PlaceholderAds>("ui/services/placeholder_ads").As<IAdSdk>();
    }
    container.Bind<IronSourceAdsAdapter>().As<IAdsAdapter>();
    container.Bind<AdsAvailableService>();
    container.Bind<AdsService>();
    container.Bind<CustomAdsService>().As<IRewardedService>();
    container.Resolve<DataContainer>().GetData<AdsData>();
}

void ConsentInstaller::InstallBindings(Container& container, Scene& scene) {
    scene.BindSettings<GdprLinksSettings>("settings/services/consent_links");
    scene.BindSettings<OfflineCountryLimitations>("settings/services/consent_ages");
    container.Bind<PlayerPrefsDataStorage>().As<IDataStorage>();
    container.Bind<GdprModel>();
    container.Bind<WWWTask>();
    container.Bind<GdprController>();
    scene.BindTemplate<GdprRoot>("ui/services/gdpr_root").Eager();
    // No line here resolves the checker, so Eager is what brings it to life even if no service
    // asks for an IGdprChecker.
    container.Bind<GdprChecker>().As<IGdprChecker>().Eager();
}

void GeolocationInstaller::InstallBindings(Container& container) {
    container.Bind<GeolocationManager>();
}

void AppVersionComparerInstaller::InstallBindings(Container& container) {
    container.Bind<AppVersionComparerService>();
}

void SettingsInstaller::InstallBindings(Scene& scene) {
    // Bound apart from AppVersionComparerService, so installing the one does not bring in the
    // other.
    scene.BindSettings<AppVersionComparerSettings>("settings/services/store_pages");
    scene.BindSettings<SupportSettings>("settings/services/support");
}

}  // namespace services
