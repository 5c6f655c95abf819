#pragma once

#include "colony/fwd.h"
#include "engine/scene/component.h"

namespace colony {

/// Puts a copy of a template where it stands at each press of Space, up to `limit` + 1 of them.
class PopCornSpawner : public Component {
public:
    void Describe(Archive& archive) override;

    /// A template's key.
    std::string piece = "objects/popcorn";
    /// The name of the node of the scene that takes the copies; with none, its own node does.
    std::string root;
    int limit = 0;
    /// How many it has made.
    int n = 0;

protected:
    void Update() override;
};

}  // namespace colony
