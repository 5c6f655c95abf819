#pragma once

#include "app/fwd.h"
#include "colony/fwd.h"
#include "engine/scene/component.h"

namespace app {

/// Offers the windows of a launch one after the other, once the colony has loaded and only to a player who is past
/// the basics of the tutorial.
class StartAppPopUpController : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(Container& services) { container = &services; }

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
    Container* container = nullptr;
};

}  // namespace app
