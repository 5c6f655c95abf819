#pragma once

#include "colony/fwd.h"
#include "core/shared_enums.h"
#include "engine/assets/archive.h"

namespace colony {

struct SkinReference {
    AntSkin skin = AntSkin::Default;
    /// The template of the model, whose root has an `AntView`.
    std::string assetReference;
    /// The bundle of its nest's mesh; empty for the default nest.
    std::string nestReference;

    void Describe(Archive& archive) {
        archive.Field("skin", skin);
        archive.Field("assetReference", assetReference);
        archive.Field("nestReference", nestReference);
    }
};

/// The models of each skin.
struct AntSkinsContainer {
    static constexpr char Key[] = "settings/ant_skins";

    std::vector<SkinReference> skins;
    /// For the ant that carries a chest.
    std::vector<SkinReference> chests;

    /// Null if the list has no such skin.
    static const SkinReference* Find(const std::vector<SkinReference>& list, AntSkin skin) {
        const auto found = std::find_if(list.begin(), list.end(), [&](auto& each) { return each.skin == skin; });
        return found == list.end() ? nullptr : &*found;
    }

    void Describe(Archive& archive) {
        archive.Field("skins", skins);
        archive.Field("chests", chests);
    }
};

/// What the army needs to know of the player's collection of skins.
class ISkinSelection {
public:
    virtual ~ISkinSelection() = default;
    virtual AntSkin SelectedSkin() const = 0;
    virtual bool HasDoubleSpeed(AntSkin skin) const = 0;
};

}  // namespace colony
