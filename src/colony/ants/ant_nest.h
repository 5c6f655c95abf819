#pragma once

#include "colony/ants/ant_skins_container.h"
#include "engine/async/task_scope.h"
#include "engine/scene/component.h"

namespace colony {

/// The nest at the colony's home: the default one, or that of the skin worn. The army owns it.
class AntNest {
public:
    AntNest(const AntSkinsContainer& skinsContainer, ContentDelivery& delivery, Scheduler& scheduler)
        : skinsContainer(skinsContainer), delivery(delivery), tasks(scheduler) {}

    /// The first child of `newHome`, if it has one, is the default nest.
    void Init(Node& newHome, std::function<void()> onChange);
    /// Does nothing for the skin whose nest stands already, unless forced. A later call takes over from one that is
    /// still downloading; if the download fails the default nest stands, and the next call tries again.
    void Spawn(AntSkin skin, bool forced);

    /// Added to the placement of a skin's nest.
    Vec3 skinHoleLocalPosition;
    Vec3 skinHoleLocalEulerAngles;

private:
    Task<> PlaceSkinNest(std::string bundle);

    const AntSkinsContainer& skinsContainer;
    ContentDelivery& delivery;
    Handle<Node> home;
    Handle<Node> defaultNest;
    Handle<Node> skinNest;
    std::function<void()> onChangeNest;
    std::optional<AntSkin> currentSkin;
    TaskScope tasks;
};

}  // namespace colony
