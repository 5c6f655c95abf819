#pragma once

#include "boosters/fwd.h"
#include "engine/di/roles.h"
#include "services/remote_config/basic_remote_config.h"

namespace boosters {

/// Everything that is offered on a timer: the colony's boosters, the shop's timed offers and the wheel. A scheduler
/// selects it, the HUD shows it while it is selected, and it deselects itself. Each is a settings object that lives for
/// the whole run and does nothing in its tick until its save has been applied, or while the arena is up.
class BaseBooster : public BasicRemoteConfig, public ITickable {
public:
    void Describe(Archive& archive) override;

    int Priority() const { return priority; }
    bool IsLoaded() const { return isLoaded; }

    /// It may be offered now.
    virtual bool IsAvailable() const = 0;
    /// It is offered or running, by a saved flag.
    virtual bool IsSelected() const = 0;
    /// Marks it selected; its button then takes a slot.
    virtual void SelectBooster() = 0;
    /// Switches to the save entry of a location and raises `OnLocationChange`.
    virtual void ChangeSaveData(const std::string& location) = 0;
    virtual void PauseBooster() { isOnPause = true; }
    virtual void UnpauseBooster() { isOnPause = false; }

    /// Once for every deselection: the offer ran out or was declined, or the effect ended.
    Event<BaseBooster&> OnTimeOut;
    Event<> OnLocationChange;

protected:
    void OnInitialize() override { isLoaded = false; }
    bool IsIdle() const { return !isLoaded || isOnPause; }

    int priority = 0;
    bool isLoaded = false;
    bool isOnPause = false;
};

}  // namespace boosters
