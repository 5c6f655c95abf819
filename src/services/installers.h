#pragma once

#include "services/fwd.h"

/// These all bind into the project, after the save store.
namespace services {

void RegisterComponents(ComponentRegistry& registry);

/// The provider and this layer's own settings; `RemoteConfigInstaller` adds those of the layers above.
void InstallRemoteConfig(Scene& scene);

struct IntegrationInstaller {
    static void InstallBindings(Scene& scene);
};

struct AnalyticsInstaller {
    static void InstallBindings(Scene& scene);
};

struct AdsInstaller {
    static void InstallBindings(Scene& scene);
};

struct ConsentInstaller {
    static void InstallBindings(Scene& scene);
};

struct GeolocationInstaller {
    static void InstallBindings(Scene& scene);
};

struct AppVersionComparerInstaller {
    static void InstallBindings(Scene& scene);
};

/// The store pages and the support address.
struct SettingsInstaller {
    static void InstallBindings(Scene& scene);
};

}  // namespace services
