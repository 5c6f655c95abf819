/*
 * Connects the rating module to the container and scene: the view is bound as a scene component,
 * the rest as container objects, and the settings installer binds the config from which the popup
 * takes its link.
 */
#include "library/rating/rate_us_installer.h"

#include "engine/engine.h"
#include "library/rating/rate_us_popup.h"

namespace library::rating {

void RateUsInstaller::InstallBindings(Container& container, Scene& scene) {
    container.Bind<RateUsModel>();
    container.Bind<RateUsService>();
    scene.BindComponent<RateUsPopupView>();
    container.Bind<RateUsPopupModel>();
    container.Bind<RateUsPopupController>();
    container.Bind<AndroidRateUs>().As<IRateUs>();
}

void RateSettingsInstaller::InstallBindings(Scene& scene) const {
    scene.BindSettings<RateUsConfig>(config);
}

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<RateUsPopupView>();
}

}  // namespace library::rating
