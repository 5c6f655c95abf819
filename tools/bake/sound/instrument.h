#pragma once

#include <vector>

#include "bake/fwd.h"
#include "engine/assets/archive.h"

namespace bake {

using Samples = std::vector<float>;

/// A voice of the synthesiser: some sine waves and a band of noise, each dying away at its own speed. Times are in
/// seconds, and a decay is how often a second the level falls to about a third.
struct Instrument {
    /// Each is [multiple of the note's frequency, level, decay].
    std::vector<Vec3> partials;
    /// The same for the middle of the band of noise.
    Vec3 noise;
    float attack = 0.004f;
    /// A shorter note is held this long.
    float ring = 0;
    float release = 0.08f;
    /// A note starts this many semitones off, and closes in: [semitones, decay].
    Vec2 glide;
    /// [semitones, times a second]
    Vec2 vibrato;
    /// The note that a score's "x" plays, as a MIDI number.
    int pitch = 60;

    void Describe(Archive& archive);
    /// One note, from silence to silence.
    Samples Play(int note, float seconds, int rate) const;
};

}  // namespace bake
