#include "app/flow/start_app_pop_up_controller.h"

#include "boosters/wheel/wheel_window.h"
#include "boosters/wheel/wheel_window_model.h"
#include "colony/screens/common/pop_up_callbacks.h"
#include "colony/screens/common/screen_flow.h"
#include "colony/screens/welcome_back/welcome_back_controller.h"
#include "colony/tutorials/tutor_save_data.h"
#include "colony/world/ant_world_controller.h"
#include "core/saves/data_container.h"
#include "core/windows/windows_controller.h"
#include "engine/async/when.h"
#include "shop/offers/offer_models.h"
#include "shop/offers/starter_pack_window.h"

namespace app {

using namespace colony;

void StartAppPopUpController::Describe(Archive& archive) {
    archive.Field("showDelay", showDelay);
}

std::vector<StartAppPopUpController::Stage> StartAppPopUpController::Stages() const {
    const auto& callbacks = container->Resolve<PopUpCallbacks>();
    auto& welcomeBack = container->Resolve<WelcomeBackController>();
    auto& wheel = container->Resolve<boosters::WheelWindowModel>();
    auto& flow = container->Resolve<ScreenFlow>();
    auto& windows = container->Resolve<WindowsController>();
    auto& starterPack = container->Resolve<shop::StarterPackModel>();
    using Wheel = boosters::WheelOfFortuneWindowController;
    using StarterPack = shop::StarterPackWindowController;
    return {
        {[&starterPack] { return starterPack.IsAvailable(); }, [&flow] { return flow.ShowModal<StarterPack>(); },
         &callbacks.OnStarterPopUpClose},
        {[&welcomeBack] { return welcomeBack.IsWindowOpen() || welcomeBack.IsReady(); },
         [&welcomeBack] { return welcomeBack.IsWindowOpen() ? Task<>() : welcomeBack.Open(); },
         &callbacks.OnWelcomePopUpClose},
        // The wheel may have opened by itself already: the chain then waits for that one to close.
        {[&wheel, &windows] { return windows.IsOpen<Wheel>() || wheel.Spins() > 0; },
         [&flow, &windows] { return windows.IsOpen<Wheel>() ? Task<>() : flow.ShowModal<Wheel>(); },
         &callbacks.OnWheelPopUpClose},
    };
}

Task<> StartAppPopUpController::RunChain() {
    const auto& world = container->Resolve<AntWorldController>();
    if (!world.IsLoaded()) co_await WhenRaised(world.OnLevelLoaded);
    if (!container->Resolve<DataContainer>().GetData<TutorSaveData>().KnowsTheBasics()) co_return;

    for (const Stage& stage : Stages()) {
        if (!stage.hasOffer()) continue;
        co_await tasks.Delay(showDelay / 1000.0);
        co_await WhenAll(WhenRaised(*stage.closed), stage.show());
    }
}

}  // namespace app
