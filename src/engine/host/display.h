#pragma once

namespace engine {

/// The device's OpenGL ES 3 context. It outlives the engine.
class IDisplay {
public:
    virtual ~IDisplay() = default;
    /// Called before the first thing is drawn, so a game that never draws needs no context. Throws if there is none.
    virtual void MakeCurrent() = 0;
};

}  // namespace engine
