#pragma once

#include "engine/base/event.h"
#include "engine/host/analytics_back_end.h"
#include "services/share_data.h"

namespace services {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Track(std::string_view eventName, const AnalyticsParameters& parameters) = 0;
};

class IAnalyticsNetwork : public IAnalytics, public IShareData {
public:
    virtual std::string_view Name() const = 0;
    virtual void Init() = 0;
};

/// All networks as one.
class IAnalyticsService : public IAnalyticsNetwork {
public:
    /// Whether the player has allowed analytics, so that an event tracked now reaches the networks.
    virtual bool IsTracking() const = 0;
    /// Raised each time the player allows analytics.
    virtual const Event<>& OnTrackingAllowed() const = 0;
};

}  // namespace services
