#pragma once

#include "engine/async/task_scope.h"
#include "services/remote_config/remote_config_provider.h"

namespace services {

/// All that a remote-configurable settings object is injected with. Bound for the project.
struct RemoteConfigSource {
    RemoteConfigSource(IRemoteConfigProvider& provider, IDevice& device, Scheduler& scheduler, Log& log)
        : provider(provider), device(device), scheduler(scheduler), log(log) {}

    IRemoteConfigProvider& provider;
    IDevice& device;
    Scheduler& scheduler;
    Log& log;
};

/// Settings whose `Archive::Remote` fields are overwritten by remote values: on injection by those kept from an
/// earlier run, and once more after the first fetch that succeeds. Derive from one of the two classes below.
class RemoteConfigurable {
public:
    virtual ~RemoteConfigurable() = default;
    /// An override calls this first.
    virtual void Describe(Archive& archive);

    int requeryAttemptsCount = 4;
    /// Offline, the n-th wait lasts this to the power of n, in seconds.
    int exponentialBackoffCoefficient = 2;

protected:
    /// Only the first call does anything.
    void Connect(RemoteConfigSource& source);
    /// After every pass over the remote values. This is the place to parse or check them.
    virtual void OnUpdatedCalled() {}

    /// Replaces `parsed` by what a remote text holds as JSON. If that is malformed it logs the key and keeps `parsed`.
    template <class T>
    void ParseRemoteJson(std::string_view key, const std::string& text, T& parsed) const {
        try {
            T fresh;
            if (!text.empty()) ReadJson(text, fresh, Archive::Mode::ReadLenient);
            parsed = std::move(fresh);
        } catch (const std::exception& error) {
            ReportIgnored(key, error.what());
        }
    }
    void ReportIgnored(std::string_view key, std::string_view reason) const;

private:
    virtual void Announce(bool /*fromServer*/) {}
    void UpdateFields(bool fromServer);
    Task<> FetchFromServerAsync();

    RemoteConfigSource* remoteSource = nullptr;
    std::vector<RemoteField> propertyMetas;
    TaskScope fetching;
};

/// Base of the remote-configurable settings of the game's features. Bind one with `Scene::BindSettings`, or load it and
/// inject it. A class with a `Construct` of its own takes a `RemoteConfigSource&` too, and passes it on.
class BasicRemoteConfig : public RemoteConfigurable {
public:
    void Construct(RemoteConfigSource& source) {
        OnInitialize();
        Connect(source);
    }

protected:
    /// On every injection, before any remote value is applied.
    virtual void OnInitialize() {}
};

/// The same with a notification.
class BaseRemoteConfig : public RemoteConfigurable {
public:
    void Construct(RemoteConfigSource& source) { Connect(source); }

    /// With whether the values have just come from the server.
    Event<bool> OnUpdated;

private:
    void Announce(bool fromServer) override { OnUpdated(fromServer); }
};

}  // namespace services
