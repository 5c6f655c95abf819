/*
 * Fetches the shared remote values and activates them only if the fetch succeeded, either at once
 * or after waiting for Firebase and for a turn.
 */
#include "services/remote_config/providers.h"

#include "engine/async/completion.h"
#include "services/analytics/firebase_service.h"

namespace services {

namespace {

Task<bool> FetchAndActivate(RemoteValues* values) {
    const bool fetched = co_await values->Fetch();
    if (fetched) values->Activate();
    co_return fetched;
}

}  // namespace

Task<bool> FirebaseRemoteConfig::FetchFromServerAsync() {
    const Completion<> ready;
    const Subscription readiness = firebaseService.OnInitialize([ready] { ready.Set(); });
    co_await ready.Wait();
    co_return co_await TryFetch();
}

Task<bool> FirebaseRemoteConfig::TryFetch() {
    while (fetchStarted.IsBusy()) co_await scheduler.NextFrame();
    // The claim stays in the coroutine's frame until the fetch has ended, so other callers keep
    // looping above, frame by frame.
    const auto claim = fetchStarted.TryEnter();
    co_return co_await FetchAndActivate(&values);
}

Task<bool> EngineRemoteConfig::FetchFromServerAsync() {
    return FetchAndActivate(&values);
}

void EngineRemoteConfig::GetValue(std::string_view key, RemoteTarget target) const {
    // These two target types are left as they were, even when the key exists.
    if (std::holds_alternative<std::int64_t*>(target) || std::holds_alternative<double*>(target)) return;
    values.Read(key, target);
}

}  // namespace services
