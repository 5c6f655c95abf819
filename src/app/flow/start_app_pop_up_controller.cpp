/*
 * Runs the launch windows as one chain: starter pack, welcome back, then the wheel. Each stage
 * pairs a test, a way to show the window and the event that marks its closing. The test is made
 * only when its turn comes, so what happens in one window can change whether the next is offered.
 * The final signal is raised even when no window was shown.
 */
#include "app/flow/start_app_pop_up_controller.h"

#include "boosters/wheel/wheel_window.h"
#include "boosters/wheel/wheel_window_model.h"
#include "colony/screens/common/screen_flow.h"
#include "colony/screens/welcome_back/welcome_back_controller.h"
#include "colony/tutorials/tutor_save_data.h"
#include "colony/world/ant_world_controller.h"
#include "core/flow/pop_up_callbacks.h"
#include "core/saves/data_container.h"
#include "core/windows/window_commands.h"
#include "engine/async/when.h"
#include "shop/offers/offer_models.h"
#include "shop/offers/starter_pack_window.h"

namespace app {

using namespace colony;

void StartAppPopUpController::Describe(Archive& archive) {
    archive.Field("showDelay", showDelay);
}

void StartAppPopUpController::Construct(PopUpCallbacks& callbacks, WelcomeBackController& welcomeBack,
                                        const boosters::WheelWindowModel& wheel, ScreenFlow& flow,
                                        const WindowStackQuery& windows, const shop::StarterPackModel& starterPack,
                                        const AntWorldController& world, DataContainer& dataContainer) {
    this->callbacks = &callbacks;
    this->welcomeBack = &welcomeBack;
    this->wheel = &wheel;
    this->flow = &flow;
    this->windows = &windows;
    this->starterPack = &starterPack;
    this->world = &world;
    this->dataContainer = &dataContainer;
}

std::vector<StartAppPopUpController::Stage> StartAppPopUpController::Stages() const {
    using Wheel = boosters::WheelOfFortuneWindowController;
    using StarterPack = shop::StarterPackWindowController;
    return {
        {[this] { return starterPack->IsAvailable(); }, [this] { return flow->ShowModal<StarterPack>(); },
         &callbacks->OnStarterPopUpClose},
        {[this] { return welcomeBack->IsWindowOpen() || welcomeBack->IsReady(); },
         [this] { return welcomeBack->IsWindowOpen() ? Task<>() : welcomeBack->Open(); },
         &callbacks->OnWelcomePopUpClose},
        // The wheel may stand or wait already, opened by itself: the window stack then opens no second one, and the
        // chain waits for that one to close.
        {[this] { return windows->IsOpen<Wheel>() || windows->IsWaiting<Wheel>() || wheel->Spins() > 0; },
         [this] { return flow->ShowModal<Wheel>(); }, &callbacks->OnWheelPopUpClose},
    };
}

Task<> StartAppPopUpController::RunChain() {
    // The state is tested first: were the level already loaded, waiting for the event could last
    // for ever.
    if (!world->IsLoaded()) co_await WhenRaised(world->OnLevelLoaded);
    if (dataContainer->GetData<TutorSaveData>().KnowsTheBasics()) {
        // The list from Stages() lives until the loop ends, so the reference stays valid across
        // the waits.
        for (const Stage& stage : Stages()) {
            if (!stage.hasOffer()) continue;
            // Dividing by 1000.0 keeps the fraction: 200 milliseconds become 0.2 seconds, where
            // whole-number division would give 0.
            co_await tasks.Delay(showDelay / 1000.0);
            // Needs both the close event and the end of the show task, so a welcome window that
            // was already open still holds the chain until it closes.
            co_await WhenAll(WhenRaised(*stage.closed), stage.show());
        }
    }
    callbacks->StartChainPassed();
}

}  // namespace app
