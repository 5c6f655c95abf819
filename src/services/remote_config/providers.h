#pragma once

#include "engine/base/guards.h"
#include "services/remote_config/remote_values.h"

namespace services {

class FirebaseService;

/// The game's provider. It fetches once `FirebaseService` is ready, and for one caller at a time.
class FirebaseRemoteConfig final : public IRemoteConfigProvider {
public:
    FirebaseRemoteConfig(FirebaseService& firebaseService, RemoteValues& values, Scheduler& scheduler)
        : firebaseService(firebaseService), values(values), scheduler(scheduler) {}

    bool HasServer() const override { return values.HasServer(); }
    Task<bool> FetchFromServerAsync() override;
    bool HasKey(std::string_view key) const override { return values.HasKey(key); }
    void GetValue(std::string_view key, RemoteTarget target) const override { values.Read(key, target); }

private:
    Task<bool> TryFetch();

    FirebaseService& firebaseService;
    RemoteValues& values;
    Scheduler& scheduler;
    BusyFlag fetchStarted;
};

/// A plainer provider, which waits for nothing and knows text, `int`, `float` and `bool`. The game does not bind it.
class EngineRemoteConfig final : public IRemoteConfigProvider {
public:
    explicit EngineRemoteConfig(RemoteValues& values) : values(values) {}

    bool HasServer() const override { return values.HasServer(); }
    Task<bool> FetchFromServerAsync() override;
    bool HasKey(std::string_view key) const override { return values.HasKey(key); }
    void GetValue(std::string_view key, RemoteTarget target) const override;

private:
    RemoteValues& values;
};

}  // namespace services
