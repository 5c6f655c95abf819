/*
 * Checks sound at three stages: short scores written inline as JSON are parsed and performed in
 * memory, each .wav listed under "audio" is measured against the score it belongs to, and the
 * running game is asked which clips it is playing. ScoreOf leads into the first two stages, and
 * PlainTone supplies the one instrument the inline scores are performed with. The last two tests
 * start the whole game, so they must let it run for a moment before counting clips.
 */
#include "bake/sound/sound_recipe.h"
#include "core/audio/game_audio_controller.h"
#include "engine/assets/bytes.h"
#include "support/fixtures.h"

namespace tests {

namespace {

using namespace bake;
using BakedSounds = EngineTest;

Score ScoreOf(std::string_view json) {
    Score score;
    ReadJson(json, score);
    return score;
}

// Holds one instrument with a single partial, so its wave rises through zero once per cycle and
// can be counted. The name "sine" is the key that scores must use; "tuba" below fails because it
// is not in here.
Instruments PlainTone() {
    return {{"sine", Instrument{.partials = {{1, 1, 0}}}}};
}

TEST(Scores, WordsBecomeNotes) {
    // Each bar lasts 1 and is split evenly among its four words, 0.25 apiece. "1+3" starts at 0.5
    // as two notes, and the two dashes hold it across the bar line for 0.75 in all, still at the
    // pitches of C. The "3" after it is read against Am and gives 48. The "o" takes the 99 passed
    // to NotesOf.
    const Score score = ScoreOf(R"({"chords": "C Am", "tracks": [{"notes": ["Bb3 . 1+3 - | - 3 o F#5"]}]})");
    std::vector<std::tuple<double, double, int>> notes;
    for (const Note& note : score.NotesOf(score.tracks[0], 99)) notes.emplace_back(note.start, note.length, note.pitch);
    EXPECT_EQ(
        notes,
        (decltype(notes){
            {0, 0.25, 58}, {0.5, 0.75, 48}, {0.5, 0.75, 52}, {1.25, 0.25, 48}, {1.5, 0.25, 99}, {1.75, 0.25, 78}}));
}

TEST(Scores, ANoteHasItsPitchAndTheScoresPeak) {
    const Score score = ScoreOf(R"({"peak": 0.5, "tracks": [{"instrument": "sine", "notes": ["A4"]}]})");
    const Samples sound = Perform(score, PlainTone());
    int rises = 0;
    // Counts the upward zero crossings in the first second, one per cycle, so A4 gives about 440.
    // The checked at() makes a sound shorter than a second fail by exception instead of reading
    // past its end.
    for (int i = 1; i < score.rate; ++i) rises += sound.at(i - 1) <= 0 && sound.at(i) > 0;
    EXPECT_NEAR(rises, 440, 1);
    EXPECT_NEAR(*std::max_element(sound.begin(), sound.end()), 0.5f, 0.001f);
}

TEST(Scores, AMalformedOneSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {{R"("sine", "notes": ["H4"])", "\"H4\" is no note"},
                                                         {R"("sine", "notes": ["C"])", "\"C\" is no note"},
                                                         {R"("sine", "notes": ["4"])", "no note of a chord"},
                                                         {R"("sine", "notes": ["1 | 1"])", "do not fill"},
                                                         {R"("sine", "notes": ["."])", "silent"},
                                                         {R"("tuba", "notes": ["1"])", "no instrument"}};
    for (const auto& [track, reason] : cases) {
        // Each fragment continues the track object after "instrument", so it brings its own
        // "notes" member. Doubled braces are literal ones to fmt. "1 | 1" has two bars against
        // three chords. Parsing stays outside the lambda, so the expected failure has to come from
        // Perform.
        const Score score = ScoreOf(fmt::format(R"({{"chords": "C F G", "tracks": [{{"instrument": {}}}]}})", track));
        EXPECT_THAT([&] { Perform(score, PlainTone()); }, FailsWith(reason));
    }
}

TEST_F(BakedSounds, NoneClipsOrClicksAndLoopsAreSeamless) {
    // Offsets in the plain 44-byte WAV header: the sample rate stands at byte 24, and 16-bit
    // samples follow the header.
    constexpr std::size_t RateAt = 24, SamplesAt = 44;
    const std::vector<std::string> keys = Game().assets.List("audio", ".wav");
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const Score score = ScoreOf(Game().host.files.Read(Path(SOURCE_FOLDER) / "assets" / (key + ".score.json")));
        const std::string wav = Game().assets.Read(key + ".wav");
        const int rate = ByteReader(std::string_view(wav).substr(RateAt)).Read<int>();
        std::vector<std::int16_t> s((wav.size() - SamplesAt) / 2);
        std::memcpy(s.data(), wav.data() + SamplesAt, s.size() * 2);

        const auto [lowest, highest] = std::minmax_element(s.begin(), s.end());
        // The peak must stay under 16384, half of the 16-bit range, and above 500, so a nearly
        // silent file fails too. Negating happens in int, so -32768 becomes 32768 without
        // overflow.
        EXPECT_THAT(std::max<int>(-*lowest, *highest), testing::AllOf(testing::Gt(500), testing::Lt(16384)));
        if (key.starts_with("audio/music/")) EXPECT_TRUE(score.loop && std::ssize(s) >= 30 * rate);
        if (!score.loop) {
            EXPECT_EQ(s.front(), 0);
            EXPECT_EQ(s.back(), 0);
            continue;
        }
        // The wave bends no more sharply across the seam than it does just before and after.
        constexpr int Around = 40;
        // Brings the last 40 samples to the front: the old last sample lands at index 39 and the
        // old first at 40, as they meet when the loop repeats.
        std::rotate(s.begin(), s.end() - Around, s.end());
        int atSeam = 0;
        int nearby = 0;
        for (int i = 1; i < 2 * Around; ++i) {
            // Only the bends centred on 39 and 40 reach across the seam. The bend is the second
            // difference: 0, 10, 20 gives 0, while 0, 10, 0 gives 20.
            int& sharpest = i == Around - 1 || i == Around ? atSeam : nearby;
            sharpest = std::max(sharpest, std::abs(s[i - 1] - 2 * s[i] + s[i + 1]));
        }
        // Rounding three samples to whole numbers can shift a bend by 0.5 + 1 + 0.5 = 2, hence the
        // allowance.
        EXPECT_LE(atSeam, nearby + 2);
    }
}

using ShippedSounds = GameTest;

TEST_F(ShippedSounds, EverySkinIsHeardAndACrowdIsNoLouderThanAFew) {
    driver.Start();
    auto& audio = driver.Resolve<core::GameAudioController>();
    // Runs from 0 to Gold inclusive, so a skin placed after Gold would not be covered.
    for (int skin = 0; skin <= static_cast<int>(core::AntSkin::Gold); ++skin) {
        // Starts from silence each time, so counts do not carry over between calls. Even ants
        // collect and odd ones walk, which is why two ants must give exactly two clips.
        const auto heard = [&](int ants) {
            audio.StopAllSounds();
            for (int i = 0; i < ants; ++i) {
                const auto activity = i % 2 ? core::Activities::walk : core::Activities::collect;
                audio.PlayActivitySound(static_cast<core::AntSkin>(skin), activity, true);
                // A clip that is still loading is not played again, which would hide the limit.
                if (i < 2) driver.Wait(0.1);
            }
            driver.Wait(0.1);
            return std::ranges::count_if(Game().audio.Playing(),
                                         [](auto& clip) { return clip.starts_with("audio/ants/"); });
        };
        EXPECT_EQ(heard(2), 2) << skin;
        EXPECT_EQ(heard(200), heard(10)) << skin;
    }
}

TEST_F(ShippedSounds, EveryBattleUnitIsHeardAndAnArmyIsNoLouderThanAFew) {
    driver.Start();
    auto& audio = driver.Resolve<core::GameAudioController>();
    const std::pair<core::Activities, bool> sounds[] = {
        {core::Activities::walk, true}, {core::Activities::attack, false}, {core::Activities::die, false}};
    for (const char* unit : {"ant", "tarantula", "widow", "cockroach", "bumblebee", "termite"}) {
        for (const bool boss : {false, true}) {
            for (const auto& [activity, loop] : sounds) {
                SCOPED_TRACE(fmt::format("{} {} {}", unit, boss, static_cast<int>(activity)));
                const auto heard = [&](int units) {
                    audio.StopAllSounds();
                    for (int i = 0; i < units; ++i) {
                        audio.PlayActivitySound(unit, activity, boss, loop);
                        if (i < 2) driver.Wait(0.1);
                    }
                    // Attack and die are not looped, so the count is taken soon after the last
                    // call, before short clips can run out.
                    driver.Wait(0.05);
                    return std::ranges::count_if(Game().audio.Playing(), [](auto& clip) {
                        return clip.starts_with("audio/sfx/") || clip.starts_with("audio/battle/");
                    });
                };
                EXPECT_GE(heard(1), 1);
                // The bound is on clips under both folders together, for each unit, boss flag and
                // activity on its own.
                EXPECT_LE(heard(200), 3);
            }
        }
    }
}

}  // namespace

}  // namespace tests
