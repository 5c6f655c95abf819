#pragma once

#include "engine/async/task_scope.h"
#include "engine/di/roles.h"
#include "engine/host/analytics_back_end.h"
#include "services/fwd.h"

namespace services {

/// Starts the SDK family behind crash reports, one analytics network and remote configuration, and says when it is
/// ready.
class FirebaseService : public IInitializable {
public:
    static constexpr char Network[] = "FirebaseAnalyticsNetwork";

    FirebaseService(IAnalyticsBackEnd& backEnd, Scheduler& scheduler, Log& log)
        : backEnd(backEnd), log(log), tasks(scheduler) {}

    void Initialize() override { Init(); }
    /// May be called again; readiness is reported once.
    void Init() { tasks.Run(CheckDependencies()); }

    bool IsFirebaseInitialized() const { return initialized; }
    /// Calls the handler when the SDK becomes ready, or at once if it is.
    Subscription OnInitialize(const std::function<void()>& handler);
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
        backEnd.Send(Network, name, parameters);
    }

private:
    Task<> CheckDependencies();

    IAnalyticsBackEnd& backEnd;
    Log& log;
    Event<> onInitialize;
    bool initialized = false;
    TaskScope tasks;
};

}  // namespace services
