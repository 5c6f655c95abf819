#pragma once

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
class IAnalyticsService : public IAnalyticsNetwork {};

}  // namespace services
