#pragma once

#include "services/fwd.h"

/// These all bind into the project, after the save store.
namespace services {

void RegisterComponents(ComponentRegistry& registry);

/// The provider and this layer's own settings; `RemoteConfigInstaller` adds those of the layers above.
void InstallRemoteConfig(Container& container, Scene& scene);

struct IntegrationInstaller {
    static void InstallBindings(Container& container);
};

struct AnalyticsInstaller {
    static void InstallBindings(Container& container, Scene& scene);
};

struct AdsInstaller {
    static void InstallBindings(Container& container, Scene& scene);
};

struct ConsentInstaller {
    static void InstallBindings(Container& container, Scene& scene);
};

struct GeolocationInstaller {
    static void InstallBindings(Container& container);
};

struct AppVersionComparerInstaller {
    static void InstallBindings(Container& container);
};

/// The store pages and the support address.
struct SettingsInstaller {
    static void InstallBindings(Scene& scene);
};

}  // namespace services
