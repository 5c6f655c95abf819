#pragma once

#include <cstdint>

namespace engine {

/// Game time in seconds, advanced by the engine. It stands still while the game has no focus; for the wall clock see
/// `IClock`.
struct Time {
    static constexpr float FixedStep = 0.02f;

    /// Length of this frame, or `FixedStep` during a fixed update.
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::uint64_t frame = 0;
    /// 0 pauses everything that runs on scaled time.
    float scale = 1;
};

}  // namespace engine
