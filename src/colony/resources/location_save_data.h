#pragma once

#include "colony/fwd.h"
#include "core/saves/saveable_base.h"

namespace colony {

constexpr char FirstLocationId[] = "Forest";

/// A save record with an entry for each location. References to entries stay valid.
template <class Entry>
struct LocationSaveData : SaveableBase {
    /// The entry opened last.
    std::string LastLocationID;
    OrderedMap<std::string, Entry> LocationSaves;

    /// Opens an entry, and creates it if it is new. An empty id means the first location.
    Entry& GetSave(std::string id) {
        LastLocationID = id.empty() ? FirstLocationId : std::move(id);
        return LocationSaves[LastLocationID];
    }

    void Describe(Archive& archive) override {
        archive.Field("LastLocationID", LastLocationID);
        archive.Field("LocationSaves", LocationSaves);
    }
};

}  // namespace colony
