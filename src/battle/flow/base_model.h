#pragma once

#include "battle/fwd.h"
#include "core/saves/data_container.h"

namespace battle {

/// A battle model that loads itself from the save store when it is injected.
class BaseModel {
public:
    virtual ~BaseModel() = default;
    void Construct(DataContainer& dataContainer) { LoadModel(dataContainer); }
    virtual void LoadModel(DataContainer&) {}
};

/// The same, over one save record, which it keeps for its whole life and changes in place.
template <std::derived_from<SaveableBase> T>
class BaseSaveModel : public BaseModel {
public:
    void LoadModel(DataContainer& dataContainer) override {
        save = &dataContainer.GetData<T>();
        OnModelLoad();
    }

protected:
    virtual void OnModelLoad() {}

    T* save = nullptr;
};

}  // namespace battle
