/*
 * Starts the SDK through the back end, where an empty answer means success, and raises the ready
 * event only when the state turns from not ready to ready.
 */
#include "services/analytics/firebase_service.h"

namespace services {

Subscription FirebaseService::OnInitialize(const std::function<void()>& handler) {
    Subscription subscription = onInitialize.Subscribe(handler);
    if (initialized) handler();
    return subscription;
}

Task<> FirebaseService::CheckDependencies() {
    const std::string problem = co_await backEnd.Start(Network, {});
    const bool wasReady = std::exchange(initialized, problem.empty());
    if (!initialized) log.Error("Could not resolve all Firebase dependencies: {}", problem);
    if (initialized && !wasReady) onInitialize();
}

}  // namespace services
