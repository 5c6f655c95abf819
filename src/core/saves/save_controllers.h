#pragma once

#include "core/saves/data_container.h"
#include "engine/engine.h"

namespace core {

/// Saves a store when focus is lost and when its node is destroyed.
template <class Store>
class StoreSaver : public Component {
public:
    void Construct(Store& saved) {
        store = &saved;
        subscriptions += GetEngine().OnFocusChange.Subscribe([this](bool hasFocus) {
            if (!hasFocus) store->Save();
        });
    }

protected:
    void OnDestroy() override { store->Save(); }

private:
    Store* store = nullptr;
};

/// For programs with no application controller of their own, such as the examples.
class GameController : public StoreSaver<DataContainer> {};

class GameSaveController : public StoreSaver<SaveDataContainer> {};

}  // namespace core
