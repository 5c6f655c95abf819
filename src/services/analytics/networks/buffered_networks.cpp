/*
 * Connects two networks whose SDKs become ready some time after the game starts. Until then
 * `Forward` puts events into a buffer, and once the SDK runs the flusher sends them through
 * `Track` again, which now reaches the SDK. The first network starts its SDK itself when the
 * application resumes, while the second relies on `FirebaseService` to report readiness. In both,
 * the ready state must be set before the flush, or the events would land back in the buffer.
 */
#include "services/analytics/networks/buffered_networks.h"

#include "core/flow/app_events_broadcaster.h"

namespace services {

namespace {

// Widens int to 64 bits and float to double, so a battle number of int 1 leaves as a 64-bit 1.
// Values of other kinds are left out.
AnalyticsParameters TextsAndNumbers(const AnalyticsParameters& parameters) {
    AnalyticsParameters kept;
    for (const auto& [name, value] : parameters) {
        if (const auto* text = std::get_if<std::string>(&value)) kept[name] = *text;
        if (const auto* whole = std::get_if<int>(&value)) kept[name] = std::int64_t{*whole};
        if (const auto* whole = std::get_if<std::int64_t>(&value)) kept[name] = *whole;
        if (const auto* real = std::get_if<float>(&value)) kept[name] = double{*real};
        if (const auto* real = std::get_if<double>(&value)) kept[name] = *real;
    }
    return kept;
}

}  // namespace

FacebookAnalyticsNetwork::FacebookAnalyticsNetwork(IAnalyticsBackEnd& backEnd, std::unique_ptr<EventBuffer> buffer,
                                                   std::unique_ptr<EventFlusher> eventFlusher,
                                                   AppEventsBroadcaster& eventsBroadcaster, Scheduler& scheduler,
                                                   Log& log)
    : AnalyticsNetwork("FacebookAnalyticsNetwork", backEnd),
      buffer(std::move(buffer)),
      eventFlusher(std::move(eventFlusher)),
      eventsBroadcaster(eventsBroadcaster),
      log(log),
      tasks(scheduler) {}

// Only subscribes. The SDK starts on a resume, and later resumes run `Activate` again.
void FacebookAnalyticsNetwork::Init() {
    pause = eventsBroadcaster.ApplicationPause.Subscribe([this](bool paused) {
        if (!paused) tasks.Run(Activate());
    });
}

void FacebookAnalyticsNetwork::Forward(std::string_view eventName, const AnalyticsParameters& parameters) {
    if (initialized) return Send(eventName, parameters);
    buffer->Add(eventName, parameters);
}

Task<> FacebookAnalyticsNetwork::Activate() {
    if (!initialized) {
        const auto claim = starting.TryEnter();
        // A resume during a start finds the claim taken and leaves. Without consent nothing
        // starts, and the next resume tries again.
        if (!claim || !IsSharing()) co_return;
        const std::string problem = co_await StartSdk({});
        initialized = problem.empty();
        // The buffer is left as it is, so its events can still go out if a later resume succeeds.
        if (!initialized) co_return log.Error("{} cannot start: {}", Name(), problem);
    }
    // The consent as it is now: it may have changed while the SDK was starting.
    SetOption("autoLogAppEvents", IsSharing());
    SetOption("advertiserIdCollection", IsSharing());
    Send("activate_app", {});
    // Passes through `Track`, so if consent was withdrawn during the start, the held events are
    // discarded.
    eventFlusher->FlushEvents(*buffer, *this);
}

FirebaseAnalyticsNetwork::FirebaseAnalyticsNetwork(IAnalyticsBackEnd& backEnd, std::unique_ptr<EventBuffer> buffer,
                                                   FirebaseService& service, std::unique_ptr<EventFlusher> eventFlusher,
                                                   Log& log)
    : AnalyticsNetwork(FirebaseService::Network, backEnd),
      buffer(std::move(buffer)),
      service(service),
      eventFlusher(std::move(eventFlusher)),
      log(log) {}

void FirebaseAnalyticsNetwork::Init() {
    // Subscribed before the start is requested. If the service is ready already, the flush runs
    // right here.
    readiness = service.OnInitialize([this] { FlushFirebaseEvents(); });
    service.Init();
}

void FirebaseAnalyticsNetwork::Forward(std::string_view eventName, const AnalyticsParameters& parameters) {
    if (!service.IsFirebaseInitialized()) return buffer->Add(eventName, parameters);
    log.Guarded([&] { service.LogEvent(eventName, TextsAndNumbers(parameters)); });
}

void FirebaseAnalyticsNetwork::ApplyConsent() {
    // Nothing is lost by leaving early: the base class keeps the consent, and
    // `FlushFirebaseEvents` applies it on readiness.
    if (!service.IsFirebaseInitialized()) return;
    SetOption("analyticsCollection", IsSharing());
    SetOption("crashReports", IsSharing());
}

void FirebaseAnalyticsNetwork::FlushFirebaseEvents() {
    // Comes first, so the collection options match the consent before any held event is sent.
    ApplyConsent();
    eventFlusher->FlushEvents(*buffer, *this);
}

}  // namespace services
