#include "app/installers/installers.h"
#include "core/windows/window_factories.h"

namespace app {

void AddWindows([[maybe_unused]] WindowCatalog& windows) {}

}  // namespace app
