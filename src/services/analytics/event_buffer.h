#pragma once

#include <vector>

#include "services/analytics/analytics_interfaces.h"

namespace services {

struct HolderItem {
    std::string EventName;
    AnalyticsParameters Parameters;
};

/// The events that one network holds back until its SDK is ready. They are lost if it never is.
class EventBuffer {
public:
    void Add(std::string_view eventName, const AnalyticsParameters& parameters) {
        items.push_back({std::string(eventName), parameters});
    }
    const std::vector<HolderItem>& Buffer() const { return items; }
    void ClearBuffer() { items.clear(); }

private:
    std::vector<HolderItem> items;
};

class EventFlusher {
public:
    void FlushEvents(EventBuffer& buffer, IAnalytics& analytics) const {
        // Emptied first, so that a failure half way cannot send an event twice.
        const std::vector<HolderItem> held = buffer.Buffer();
        buffer.ClearBuffer();
        for (const HolderItem& item : held) analytics.Track(item.EventName, item.Parameters);
    }
};

}  // namespace services
