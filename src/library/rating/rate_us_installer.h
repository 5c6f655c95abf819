#pragma once

#include "library/fwd.h"

namespace library::rating {

/// Binds the rating module for a scene that holds a `RateUsPopupView`. The game supplies the
/// `IRateConditionalProvider`; the project holds the save store.
struct RateUsInstaller {
    static void InstallBindings(Container& container, Scene& scene);
};

/// Binds the `RateUsConfig` of a settings file.
struct RateSettingsInstaller {
    std::string config = "settings/library/RateUsConfig";

    void InstallBindings(Scene& scene) const;
};

void RegisterComponents(ComponentRegistry& registry);

}  // namespace library::rating
