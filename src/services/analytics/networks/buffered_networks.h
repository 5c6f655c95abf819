#pragma once

#include "services/analytics/event_buffer.h"
#include "services/analytics/firebase_service.h"
#include "services/analytics/networks/analytics_network.h"

/// The networks that hold events back until their SDKs are ready.
namespace services {

/// Its SDK is started by consent, and told of each return to the game.
class FacebookAnalyticsNetwork final : public AnalyticsNetwork {
public:
    FacebookAnalyticsNetwork(IAnalyticsBackEnd& backEnd, std::unique_ptr<EventBuffer> buffer,
                             std::unique_ptr<EventFlusher> eventFlusher, AppEventsBroadcaster& eventsBroadcaster,
                             Scheduler& scheduler, Log& log);

    void Init() override;

private:
    void Forward(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void ApplyConsent() override { tasks.Run(Activate()); }
    Task<> Activate();

    std::unique_ptr<EventBuffer> buffer;
    std::unique_ptr<EventFlusher> eventFlusher;
    AppEventsBroadcaster& eventsBroadcaster;
    Log& log;
    bool initialized = false;
    BusyFlag starting;
    Subscription pause;
    TaskScope tasks;
};

/// Takes texts and numbers only, the numbers at full width.
class FirebaseAnalyticsNetwork final : public AnalyticsNetwork {
public:
    FirebaseAnalyticsNetwork(IAnalyticsBackEnd& backEnd, std::unique_ptr<EventBuffer> buffer, FirebaseService& service,
                             std::unique_ptr<EventFlusher> eventFlusher, Log& log);

    void Init() override;

private:
    void Forward(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void ApplyConsent() override;
    void FlushFirebaseEvents();

    std::unique_ptr<EventBuffer> buffer;
    FirebaseService& service;
    std::unique_ptr<EventFlusher> eventFlusher;
    Log& log;
    Subscription readiness;
};

}  // namespace services
