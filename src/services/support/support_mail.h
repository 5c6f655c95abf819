#pragma once

#include "engine/async/completion.h"
#include "engine/async/task_scope.h"
#include "engine/di/roles.h"
#include "services/fwd.h"

namespace services {

class GeolocationManager;

/// Opens the device's mail composer.
class EmailManager {
public:
    explicit EmailManager(IDevice& device) : device(device) {}

    /// With no address it opens nothing.
    void SendEmail(std::string_view email, std::string_view subject, std::string_view body) const;
    static std::string MyEscapeURL(std::string_view text);

private:
    IDevice& device;
};

struct SupportSettings {
    std::string NameOfTheGame;
    std::string SupportEmail;

    void Describe(Archive& archive);
};

/// Gathers what support would want to know of the player when the interface starts. The settings window composes its
/// mail without it.
class SupportMessenger : public IInitializable {
public:
    SupportMessenger(GeolocationManager& geolocationManager, SupportSettings& supportSettings, IStore& store,
                     Scheduler& scheduler)
        : supportSettings(supportSettings), geolocationManager(geolocationManager), store(store), tasks(scheduler) {}

    void Initialize() override { tasks.Run(Gather()); }
    Task<> WhenInitialized() const { return initializationTask.Wait(); }
    const std::string& AdvertisingId() const { return advertisingId; }

    const SupportSettings& supportSettings;

private:
    Task<> Gather();

    GeolocationManager& geolocationManager;
    IStore& store;
    std::string advertisingId;
    Completion<> initializationTask;
    TaskScope tasks;
};

class AndroidSupportMessenger final : public SupportMessenger {
public:
    using SupportMessenger::SupportMessenger;
};

}  // namespace services
