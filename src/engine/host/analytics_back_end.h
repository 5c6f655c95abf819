#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/async/task.h"
#include "engine/base/ordered_map.h"

namespace engine {

/// A member of an enumeration as a parameter. Not every network takes one.
struct EnumParameter {
    std::string name;
    bool operator==(const EnumParameter&) const = default;
};

using AnalyticsValue = std::variant<std::monostate, std::string, bool, int, std::int64_t, float, double, EnumParameter>;
using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

/// Never logged.
struct AnalyticsAccount {
    std::string key;
    std::string applicationId;
};

/// The analytics SDKs of the device, each addressed by the name of the network that it serves. Any call may throw.
class IAnalyticsBackEnd {
public:
    virtual ~IAnalyticsBackEnd() = default;
    /// Ends, on the main thread, with the reason why the SDK cannot run; with an empty text when it is ready.
    virtual Task<std::string> Start(std::string network, AnalyticsAccount account) = 0;
    virtual void SetOption(std::string_view network, std::string_view option, bool on) = 0;
    virtual void Send(std::string_view network, std::string_view event, const AnalyticsParameters& parameters) = 0;
    /// What the attribution SDK calls this installation.
    virtual std::string AttributionId() const = 0;
};

}  // namespace engine
