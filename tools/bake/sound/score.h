#pragma once

#include <string>
#include <vector>

#include "bake/fwd.h"
#include "engine/assets/archive.h"

namespace bake {

/// One instrument's part. It repeats until the score ends.
struct Track {
    std::string instrument;
    float volume = 1;
    /// Where the chords' roots lie.
    int octave = 3;
    /// Lines of bars with "|" between them. The words of a bar share its time evenly; docs/sound.md lists them.
    std::vector<std::string> notes;

    void Describe(Archive& archive);
};

struct Note {
    /// In bars.
    double start = 0;
    double length = 0;
    /// A MIDI number.
    int pitch = 0;
    float volume = 1;
};

/// A tune or an effect, as it is written in "<key>.score.json".
struct Score {
    float barSeconds = 1;
    /// One for each bar.
    std::string chords;
    /// What rings past the end is heard at the beginning.
    bool loop = false;
    /// The loudest sample, where 1 is full scale.
    float peak = 0.3f;
    float reverb = 0;
    int rate = 44100;
    std::vector<Track> tracks;

    void Describe(Archive& archive);
    /// Of the chords or the longest track.
    std::size_t BarCount() const;
    /// `hitPitch` is what "x" and "o" play. Throws for a word that it does not know.
    std::vector<Note> NotesOf(const Track& track, int hitPitch) const;
};

}  // namespace bake
