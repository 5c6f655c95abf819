#include "app/installers/installers.h"
#include "services/installers.h"

namespace app {

void RemoteConfigInstaller::InstallBindings(Scene& scene) {
    InstallRemoteConfig(scene);
}

}  // namespace app
