#pragma once

#include "app/fwd.h"
#include "engine/base/event.h"
#include "engine/di/roles.h"

namespace app {

/// Starts analytics, and writes the saves when the game loses focus and when it ends.
class AppController : public IInitializable, public IDisposable {
public:
    AppController(AppEventsBroadcaster& eventsBroadcaster, DataContainer& dataContainer, GameAnalytics& gameAnalytics)
        : eventsBroadcaster(eventsBroadcaster), dataContainer(dataContainer), gameAnalytics(gameAnalytics) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnApplicationFocus(bool hasFocus);

    AppEventsBroadcaster& eventsBroadcaster;
    DataContainer& dataContainer;
    GameAnalytics& gameAnalytics;
    Subscription focus;
};

}  // namespace app
