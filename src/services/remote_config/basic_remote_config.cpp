#include "services/remote_config/basic_remote_config.h"

#include "engine/host/device.h"

namespace services {

void RemoteConfigurable::Describe(Archive& archive) {
    archive.Field("requeryAttemptsCount", requeryAttemptsCount);
    archive.Field("exponentialBackoffCoefficient", exponentialBackoffCoefficient);
}

void RemoteConfigurable::Connect(RemoteConfigSource& source) {
    if (std::exchange(remoteSource, &source)) return;
    propertyMetas = RemoteFieldsOf(*this);
    UpdateFields(false);
    fetching.Attach(source.scheduler);
    if (source.provider.HasServer()) fetching.Run(FetchFromServerAsync());
}

void RemoteConfigurable::UpdateFields(bool fromServer) {
    const IRemoteConfigProvider& provider = remoteSource->provider;
    for (const RemoteField& field : propertyMetas) {
        try {
            if (provider.HasKey(field.name)) provider.GetValue(field.name, field.target);
        } catch (const std::exception& error) {
            ReportIgnored(field.name, error.what());
        }
    }
    OnUpdatedCalled();
    Announce(fromServer);
}

Task<> RemoteConfigurable::FetchFromServerAsync() {
    for (int attempts = 0; attempts < requeryAttemptsCount; ++attempts) {
        if (co_await remoteSource->provider.FetchFromServerAsync()) co_return UpdateFields(true);
        // Each wait for the network uses up an attempt too.
        while (!remoteSource->device.IsReachable()) {
            const double seconds = std::trunc(std::pow(exponentialBackoffCoefficient, attempts));
            if (++attempts >= requeryAttemptsCount) co_return;
            co_await fetching.DelayUnscaled(seconds);
        }
    }
}

void RemoteConfigurable::ReportIgnored(std::string_view key, std::string_view reason) const {
    remoteSource->log.Warning("The remote value \"{}\" is ignored: {}", key, reason);
}

}  // namespace services
