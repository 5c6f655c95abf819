/*
 * Writes remote values into a settings object, first from what the provider already holds and
 * again after a successful fetch. Both passes go through UpdateFields, which treats each field on
 * its own, then lets the subclass parse and at last announces the result. If every attempt to
 * fetch fails, the values of the first pass stay.
 */
#include "services/remote_config/basic_remote_config.h"

#include "engine/host/device.h"

namespace services {

void RemoteConfigurable::Describe(Archive& archive) {
    archive.Field("requeryAttemptsCount", requeryAttemptsCount);
    archive.Field("exponentialBackoffCoefficient", exponentialBackoffCoefficient);
}

void RemoteConfigurable::Connect(RemoteConfigSource& source) {
    // The exchange returns the source held before. It is null the first time, so the set-up goes
    // on; a repeated injection stores its source and stops here.
    if (std::exchange(remoteSource, &source)) return;
    propertyMetas = RemoteFieldsOf(*this);
    UpdateFields(false);
    fetching.Attach(source.scheduler);
    if (source.provider.HasServer()) fetching.Run(FetchFromServerAsync());
}

namespace {

/// A number is read into a copy, so that one outside the setting's range leaves the setting as it was.
template <class T>
void ReadInRange(const IRemoteConfigProvider& provider, const RemoteField& field, T* target) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        T value = *target;
        provider.GetValue(field.name, &value);
        if (!field.range.Holds(static_cast<double>(value))) {
            Fail("{} is out of the setting's range, {}", value, field.range.Describe());
        }
        *target = value;
    } else {
        provider.GetValue(field.name, target);
    }
}

// Takes the targets that are not plain pointers, for which the overload above is the closer match.
void ReadInRange(const IRemoteConfigProvider& provider, const RemoteField& field, auto target) {
    provider.GetValue(field.name, target);
}

}  // namespace

void RemoteConfigurable::UpdateFields(bool fromServer) {
    const IRemoteConfigProvider& provider = remoteSource->provider;
    for (const RemoteField& field : propertyMetas) {
        try {
            // A key the provider lacks leaves the present value in place.
            if (provider.HasKey(field.name)) {
                std::visit([&](auto target) { ReadInRange(provider, field, target); }, field.target);
            }
        } catch (const std::exception& error) {
            ReportIgnored(field.name, error.what());
        }
    }
    // Parsing comes first, so listeners find the parsed values up to date.
    OnUpdatedCalled();
    Announce(fromServer);
}

Task<> RemoteConfigurable::FetchFromServerAsync() {
    for (int attempts = 0; attempts < requeryAttemptsCount; ++attempts) {
        if (co_await remoteSource->provider.FetchFromServerAsync()) co_return UpdateFields(true);
        // Each wait for the network uses up an attempt too.
        while (!remoteSource->device.IsReachable()) {
            // The power uses the count before it is raised. With the defaults, 2 and 4, a device
            // that stays offline after the first failed fetch waits 1, 2 and 4 seconds, then gives
            // up.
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
