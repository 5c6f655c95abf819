#pragma once

#include "engine/assets/archive.h"
#include "engine/async/task.h"
#include "services/fwd.h"

namespace services {

using RemoteTarget = decltype(RemoteField::target);

/// The source of remote values.
class IRemoteConfigProvider {
public:
    virtual ~IRemoteConfigProvider() = default;
    /// Without one there is nothing to fetch, and the authored values stand.
    virtual bool HasServer() const = 0;
    /// True when fresh values have been fetched and activated.
    virtual Task<bool> FetchFromServerAsync() = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    /// Reads the key's value as the target's type. A type that the provider does not know leaves the target alone; so
    /// does a value that does not suit it, which throws.
    virtual void GetValue(std::string_view key, RemoteTarget target) const = 0;
};

}  // namespace services
