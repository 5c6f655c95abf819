#pragma once

#include "app/fwd.h"
#include "boosters/fwd.h"
#include "colony/fwd.h"
#include "engine/scene/component.h"
#include "shop/fwd.h"

namespace colony {
class WelcomeBackController;
}  // namespace colony

namespace app {

/// Offers the windows of a launch one after the other, once the colony has loaded and only to a player who is past
/// the basics of the tutorial. Then it tells `PopUpCallbacks` that it has passed.
class StartAppPopUpController : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(PopUpCallbacks& callbacks, colony::WelcomeBackController& welcomeBack,
                   const boosters::WheelWindowModel& wheel, colony::ScreenFlow& flow, const WindowStackQuery& windows,
                   const shop::StarterPackModel& starterPack, const colony::AntWorldController& world,
                   DataContainer& dataContainer);

protected:
    void Start() override { tasks.Run(RunChain()); }

private:
    /// One window of the chain.
    struct Stage {
        std::function<bool()> hasOffer;
        std::function<Task<>()> show;
        const Event<>* closed;
    };

    std::vector<Stage> Stages() const;
    Task<> RunChain();

    /// Milliseconds before each window.
    int showDelay = 200;
    PopUpCallbacks* callbacks = nullptr;
    colony::WelcomeBackController* welcomeBack = nullptr;
    const boosters::WheelWindowModel* wheel = nullptr;
    colony::ScreenFlow* flow = nullptr;
    const WindowStackQuery* windows = nullptr;
    const shop::StarterPackModel* starterPack = nullptr;
    const colony::AntWorldController* world = nullptr;
    DataContainer* dataContainer = nullptr;
};

}  // namespace app
