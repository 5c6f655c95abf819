#pragma once

#include "core/saves/save_store.h"

namespace core {

/// The save store of the whole game, bound once for the project. Nothing saves on a timer: it is written when the game
/// loses focus or ends, and after purchases.
class DataContainer : public SaveStore {
public:
    using SaveStore::SaveStore;

    /// The one record of this type, loaded on first request. Keep the reference and change it in place.
    template <std::derived_from<SaveableBase> T>
    T& GetData() {
        return Get<T>();
    }
};

/// A second store of the same design. The game binds it but keeps nothing in it.
class SaveDataContainer : public SaveStore {
public:
    using SaveStore::SaveStore;

    template <std::derived_from<SaveableDataBase> T>
    T& GetData() {
        return Get<T>();
    }
};

}  // namespace core
