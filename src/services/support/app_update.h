#pragma once

#include "core/windows/base_window_controller.h"
#include "services/fwd.h"

namespace services {

/// The game's store pages.
struct AppVersionComparerSettings {
    std::string IosStoreUrl;
    std::string AndroidStoreUrl;

    const std::string& GetStoreUrl() const { return AndroidStoreUrl; }
    void Describe(Archive& archive);
};

class AppVersionComparerService {
public:
    AppVersionComparerService(GameRemoteConfig& gameRemoteConfig, IDevice& device)
        : gameRemoteConfig(gameRemoteConfig), device(device) {}

    /// Whether the running version is below the remote minimum.
    bool IsUpdateApp() const;
    /// Versions are two to four numbers with points between; 1.2 is below 1.2.0. False if either is anything else.
    static bool IsBelow(std::string_view version, std::string_view minimum);

private:
    GameRemoteConfig& gameRemoteConfig;
    IDevice& device;
};

class AppUpdateWindowView : public BaseAnimatedWindowView {
public:
    Event<> UpdateApplication;

protected:
    void OnLoad() override;
};

/// Sends the player to the store. It cannot be closed.
class AppUpdateWindowController : public BaseWindowController<AppUpdateWindowView> {
public:
    AppUpdateWindowController(AppVersionComparerSettings& versionComparerSettings, IDevice& device)
        : versionComparerSettings(versionComparerSettings), device(device) {}

protected:
    void DoInitialize() override;

private:
    const AppVersionComparerSettings& versionComparerSettings;
    IDevice& device;
};

}  // namespace services
