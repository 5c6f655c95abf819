#pragma once

#include <string>
#include <vector>

#include "engine/assets/archive.h"

namespace engine {

/// Scales the volume of the sources that play into it.
struct AudioMixerGroup {
    std::string name;
    float volume = 1;

    void Describe(Archive& archive) {
        archive.Field("name", name);
        archive.Field("volume", volume);
    }
};

struct AudioMixer {
    std::vector<AudioMixerGroup> groups;

    void Describe(Archive& archive) { archive.Field("groups", groups); }

    /// Null if there is none of this name.
    const AudioMixerGroup* FindGroup(std::string_view name) const {
        const auto found = std::find_if(groups.begin(), groups.end(), [&](auto& group) { return group.name == name; });
        return found == groups.end() ? nullptr : &*found;
    }
};

}  // namespace engine
