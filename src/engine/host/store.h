#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/base/event.h"

namespace engine {

/// The names are sent to analytics as they stand.
enum class TrackingStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

/// What a phone's app store and its plug-ins offer. Bound by its type.
class IStore {
public:
    static constexpr int NoError = 0;

    virtual ~IStore() = default;

    /// Nothing if the device has none or withholds it.
    virtual std::optional<std::string> AdvertisingId() const = 0;
    virtual TrackingStatus GetTrackingStatus() const = 0;

    /// The two steps of the in-app review, each ending with an error code. The store keeps what the first obtained.
    virtual Task<int> RequestReview() = 0;
    virtual Task<int> LaunchReview() = 0;

    /// Calls a static method of a native plug-in, with the current activity if it takes one. May throw.
    virtual void CallPlugin(std::string_view className, std::string_view method) = 0;
    /// A plug-in's answer, on the main thread.
    Event<const std::string&> OnPluginMessage;
};

}  // namespace engine
