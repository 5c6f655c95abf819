#pragma once

#include "core/fwd.h"
#include "engine/async/task_scope.h"
#include "engine/di/roles.h"

namespace core {

/// What the controllers of windows and of widgets have in common. They live until the game ends.
class ViewController : public IInitializable, public IDisposable {
protected:
    /// Where to subscribe to the view, which exists by now and is still hidden. `tasks` is ready from here on.
    virtual void DoInitialize() {}
    virtual void DoDispose() {}

    /// Waits for a view's show and then calls `enable`, unless the show failed or `Supersede` was called meanwhile.
    Task<> EnableAfter(Task<> show, std::function<void()> enable, Log* log);
    /// A view that is hidden while it is still coming must not turn interactable on its way out.
    void Supersede() { ++changes; }

    Subscriptions subscriptions;
    TaskScope tasks;

private:
    friend class WidgetControllerFactory;
    friend class WindowControllersFactory;

    unsigned changes = 0;
};

}  // namespace core
