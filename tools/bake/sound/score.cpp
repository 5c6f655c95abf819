/*
 * Turns the text of a score into timed notes with MIDI pitches. NotesOf cuts a track into bars and
 * a bar into words, and reads a word as a hit, a degree of the bar's chord or a named pitch.
 * Starts and lengths are counted in bars, so the tempo plays no part until the notes are mixed. A
 * word that cannot be read ends in Fail, not in a skipped note.
 */
#include "bake/sound/score.h"

#include <sstream>

#include "engine/text/strings.h"

namespace bake {

namespace {

constexpr float SoftHit = 0.45f;

std::vector<std::string> WordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> BarsOf(const Track& track) {
    std::vector<std::string> bars;
    for (const std::string& line : track.notes) {
        for (const std::string& bar : Split(line, '|')) bars.push_back(bar);
    }
    return bars;
}

/// Takes a letter and its sharp or flat off the front, and gives the semitones above C.
int TakeLetter(std::string_view& word) {
    // The index in the text is the semitone: C is at 0, E at 4, F at 5, B at 11.
    const std::size_t letter = word.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(word[0]);
    if (letter == std::string_view::npos) Fail("\"{}\" is no note", word);
    const int accidental = word.substr(1).starts_with('#') - word.substr(1).starts_with('b');
    word.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

int NamedPitch(std::string_view word) {
    std::string_view octave = word;
    const int semitone = TakeLetter(octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') Fail("\"{}\" is no note", word);
    // "A4" gives 12 * (4 + 1) + 9 = 69, and "Cb4" gives 60 - 1 = 59.
    return 12 * (octave[0] - '0' + 1) + semitone;
}

// "Am" with degree 3 in octave 3 gives 48 - 3 + 3 = 48: the A, 9 above C, wraps to -3, and the
// minor third adds 3.
int ChordPitch(std::string_view chord, const std::string& degree, int octave) {
    std::string_view kind = chord;
    // Roots from G up go an octave down, so that the accompaniment stays in one place.
    const int root = (TakeLetter(kind) + 5) % 12 - 5;
    if (!kind.empty() && kind != "m") Fail("\"{}\" is no chord", chord);
    const int third = kind.empty() ? 4 : 3;
    const OrderedMap<std::string, int> intervals = {{"1", 0},  {"3", third},       {"5", 7},  {"8", 12},
                                                    {"9", 14}, {"10", 12 + third}, {"12", 19}};
    if (!intervals.Contains(degree)) Fail("\"{}\" is no note of a chord", degree);
    return 12 * (octave + 1) + root + intervals.At(degree);
}

}  // namespace

void Track::Describe(Archive& archive) {
    archive.Field("instrument", instrument);
    archive.Field("volume", volume);
    archive.Field("octave", octave);
    archive.Field("notes", notes);
}

void Score::Describe(Archive& archive) {
    archive.Field("barSeconds", barSeconds);
    archive.Field("chords", chords);
    archive.Field("loop", loop);
    archive.Field("peak", peak);
    archive.Field("reverb", reverb);
    archive.Field("rate", rate);
    archive.Field("tracks", tracks);
    // ToWav multiplies samples by 32767 for 16 bits, so a peak below 1 keeps the loudest one in
    // range.
    if (peak <= 0 || peak >= 1) archive.Reject("the peak must lie between 0 and 1");
    if (rate < 8000 || barSeconds < 0.01f) archive.Reject("the rate or the bar is too small");
}

std::size_t Score::BarCount() const {
    std::size_t count = WordsOf(chords).size();
    for (const Track& track : tracks) count = std::max(count, BarsOf(track).size());
    return count;
}

std::vector<Note> Score::NotesOf(const Track& track, int hitPitch) const {
    const std::vector<std::string> bars = BarsOf(track);
    const std::vector<std::string> harmony = WordsOf(chords);
    const std::size_t count = BarCount();
    // The empty check must come first, since a remainder by 0 is undefined. In a score of 8 bars a
    // track of 2 or 4 bars repeats evenly, and one of 3 fails.
    if (bars.empty() || count % bars.size() != 0) {
        Fail("the {} bars of the {} do not fill the score's {}", bars.size(), track.instrument, count);
    }
    const auto pitchOf = [&](const std::string& word, std::size_t bar) {
        if (word == "x" || word == "o") return hitPitch;
        if (word.find_first_not_of("0123456789") != std::string::npos) return NamedPitch(word);
        // Chords do not repeat as tracks do, but a bar without one fails only if a degree is used
        // in it.
        if (bar >= harmony.size()) Fail("bar {} has no chord", bar + 1);
        return ChordPitch(harmony[bar], word, track.octave);
    };

    std::vector<Note> notes;
    // Index of the first note that still sounds. It is set before a word's notes are added, so a
    // whole chord grows together; after "." it points past the end and nothing grows. In "1+5 - .
    // 3" the first two notes get length 0.5, and the last starts at 0.75 with 0.25. It lives
    // outside the bar loop so that "-" can hold a note over the bar line.
    std::size_t firstHeld = 0;
    for (std::size_t bar = 0; bar < count; ++bar) {
        const std::vector<std::string> words = WordsOf(bars[bar % bars.size()]);
        auto time = static_cast<double>(bar);
        for (const std::string& word : words) {
            const double step = 1.0 / static_cast<double>(words.size());
            if (word != "-") firstHeld = notes.size();
            if (word != "-" && word != ".") {
                for (const std::string& name : Split(word, '+')) {
                    notes.push_back({time, 0, pitchOf(name, bar), track.volume * (name == "o" ? SoftHit : 1)});
                }
            }
            for (std::size_t i = firstHeld; i < notes.size(); ++i) notes[i].length += step;
            time += step;
        }
    }
    return notes;
}

}  // namespace bake
