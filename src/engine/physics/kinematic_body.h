#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A body that goes where it is told; no force acts on it.
class KinematicBody : public Component {
public:
    Vec3 Position() const { return GetNode().Position(); }
    void MovePosition(Vec3 position) { GetNode().SetPosition(position); }
};

}  // namespace engine
