/*
 * Runs the real audio and vibration services on made-up two-second clips and compares what the
 * engine reports as playing. SetUp provides clips and settings, binds the services, starts them
 * and only then resolves the controller and manager that the tests use. Plays and stops are
 * requests that take effect in a later frame, so the helpers step the driver before or after them.
 * Some tests depend on several requests falling into the same frame. The last test loads the
 * shipped clips instead.
 */
#include "core/audio/audio_manager.h"
#include "core/audio/game_audio_config.h"
#include "core/audio/game_audio_controller.h"
#include "core/haptics/vibration_controller.h"
#include "core/installers.h"
#include "core/saves/data_container.h"
#include "engine/assets/bytes.h"
#include "engine/audio/audio_clip.h"
#include "support/fixtures.h"

namespace tests {
namespace {

using namespace core;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::string TwoSecondWav() {
    // The length is given because the literal contains zero bytes, which would otherwise end the
    // string.
    ByteWriter wav{std::string("RIFF\0\0\0\0WAVEfmt ", 16)};
    // The format chunk as little-endian words: its length 16, then PCM with one channel packed
    // into one word, 1000 samples and 2000 bytes a second, then 2 bytes a sample and 16 bits. The
    // 4000 bytes of silence below therefore last two seconds.
    for (const std::uint32_t word : {16, 0x10001, 1000, 2000, 0x100002}) wav.Write(word);
    wav.bytes += "data";
    wav.WriteList(std::string(4000, 0));
    return wav.bytes;
}

class GameAudioTest : public EngineTest {
protected:
    void SetUp() override {
        Assets& assets = Game().assets;
        std::vector<std::string> sounds;
        for (const std::string id : {"forest", "desert", "tap", "step", "bite", "buzz", "roar"}) {
            assets.Provide(id + ".wav", TwoSecondWav());
            // The parallel count is of extra copies: 1 lets "step" sound twice at once, and 0 lets
            // the others sound once.
            sounds.push_back(fmt::format(R"({{"_soundId": "{0}", "_audioClip": "{0}", "_parallelSoundsCount": {1}}})",
                                         id, id == "step" ? 1 : 0));
        }
        assets.Provide("sounds.json", fmt::format(R"({{"_maxSoundsCount": 3, "_soundsList": [{}],
            "_musicAudioMixer": {{"groups": [{{"name": "Master", "volume": 0.5}}]}}}})",
                                                  fmt::join(sounds, ",")));
        // The first skin entry names no skin and serves as the default. The bee has a step sound
        // but no bite, and the spider only a boss's death, so the tests can tell a fallback from
        // silence.
        assets.Provide("config.json", R"({"tapSound": "tap",
            "LocationMusic": [{"LocationID": "Forest", "MusicID": "forest"}, {"LocationID": "Desert", "MusicID": "desert"}],
            "SkinSounds": [{"StepSoundID": "step", "BiteSoundID": "bite"}, {"Skin": "Bee", "StepSoundID": "buzz"}],
            "BattleSkinSounds": [{"SkinID": "spider", "DieBossSoundID": "roar"}]})");

        Scene& project = Game().scenes.Project();
        SaveSystemInstaller::InstallBindings(Services());
        VibrationInstaller::InstallBindings(Services());
        AudioInstaller::InstallBindings(Services());
        project.BindSettings<AudioSettings>("sounds").As<IAudioSettings>();
        project.BindSettings<GameAudioConfig>("config");
        Services().Bind<GameAudioController>();
        Services().Start();
        audio = &Services().Resolve<GameAudioController>();
        manager = &Services().Resolve<IAudioManager>();
    }
    // Steps a frame first, so that requests made just before are carried out.
    std::vector<std::string> Heard() {
        driver.Step();
        return Game().audio.Playing();
    }
    // Returns the player's number, or -1 when the sound is refused.
    int Sound(const std::string& id) {
        const int player = manager->Play(ChannelType::Sound, id);
        driver.Step();
        return player;
    }

    GameAudioController* audio = nullptr;
    IAudioManager* manager = nullptr;
};

TEST_F(GameAudioTest, CopiesAndSourcesAreLimitedUntilTheClipsEnd) {
    // Braces guarantee that the calls run from left to right. The third step exceeds its two
    // copies and the second tap its single one. Two steps and a tap then fill all three sources,
    // so the bite is refused.
    EXPECT_THAT((std::vector{Sound("step"), Sound("step"), Sound("step"), Sound("tap"), Sound("tap"), Sound("bite")}),
                ElementsAre(1, 2, -1, 3, -1, -1));
    driver.Wait(0.45);
    // Stop returns the share of the clip already played: about 0.5 of 2 seconds.
    EXPECT_NEAR(manager->Stop(ChannelType::Sound, "tap"), 0.25f, 0.02f);
    EXPECT_EQ(manager->Stop(ChannelType::Sound, "step"), 0) << "two copies";
    // The stopped tap has freed a source, so the bite refused above now gets one.
    EXPECT_EQ(Sound("bite"), 4);
    driver.Wait(2.1);
    EXPECT_EQ(Sound("bite"), 5);
    // An unknown id still receives a number; only the log shows that no clip was found.
    EXPECT_EQ(Sound("unknown"), 6);
    EXPECT_THAT(Heard(), ElementsAre("bite"));
    EXPECT_GT(driver.host.log.Count("AudioManager: no AudioClip with id unknown"), 0);
}

TEST_F(GameAudioTest, AStopCancelsAPlayThatIsStillLoading) {
    // No frame passes between the play and the stop, so the clip has had no chance to be heard.
    audio->StopActivitySound(audio->PlayActivitySound(AntSkin::Default, Activities::walk, true));
    EXPECT_THAT(Heard(), IsEmpty());
    audio->PlayActivitySound(AntSkin::Default, Activities::walk, true);
    audio->SwitchActivitySound(0, AntSkin::Bee, Activities::walk, true);
    EXPECT_THAT(Heard(), ElementsAre("buzz"));
    audio->PlayActivitySound(AntSkin::Default, Activities::walk, true);
    EXPECT_THAT(Heard(), UnorderedElementsAre("buzz", "step"));
}

TEST_F(GameAudioTest, SkinsFallBackAndUnitsDoNot) {
    EXPECT_EQ(audio->PlayActivitySound(AntSkin::Bee, Activities::stay, true), -1);
    // The spider has a sound only for a boss's death, so this ordinary one gets -1 instead of
    // another unit's sound.
    EXPECT_EQ(audio->PlayActivitySound("spider", Activities::die, false, false), -1);
    EXPECT_EQ(audio->PlayActivitySound("wasp", Activities::die, true, false), -1);
    // The bee has no bite of its own and takes the default skin's.
    audio->PlayActivitySound(AntSkin::Bee, Activities::collect, true);
    audio->PlayActivitySound("spider", Activities::die, true, false);
    // An unknown location gets the first track in the list.
    audio->PlayMusic("Nowhere");
    EXPECT_THAT(Heard(), UnorderedElementsAre("bite", "roar", "forest"));
}

TEST_F(GameAudioTest, MusicIsNotRestartedAndResumesWhereItWasPaused) {
    const auto& started = driver.host.audio.started;
    audio->PlayMusic("Forest");
    driver.Wait(3);
    audio->PlayMusic("Forest");
    audio->PauseMusic(true);
    EXPECT_THAT(Heard(), IsEmpty());
    audio->PauseMusic(false);
    // One start for the first play and one for the resume; the repeated play of the same track
    // adds none.
    ASSERT_EQ(started.size(), 2u);
    // Music loops, so 3 seconds into a 2 second clip is 1 second from its beginning.
    EXPECT_NEAR(started[1].fromSecond, 1, 0.05f);
    EXPECT_EQ(started[1].volume, 0.5f);
}

TEST_F(GameAudioTest, TravellingWhileSwitchedOffDoesNotLeaveTheOldTrackOn) {
    audio->PlayMusic("Forest");
    audio->ToggleAudio(false);
    // This request is made while audio is off and is not kept: switching on brings back the
    // forest. It must not count as already playing either, or the same request further down would
    // be ignored.
    audio->PlayMusic("Desert");
    audio->PlayTapSound();
    EXPECT_THAT(Heard(), IsEmpty());
    // The default of 1 differs from the expected value, so a preference that was never saved fails
    // here.
    EXPECT_EQ(Game().preferences.GetInt("SoundPlayer", 1), 0);
    audio->ToggleAudio(true);
    EXPECT_THAT(Heard(), ElementsAre("forest"));
    audio->PlayMusic("Desert");
    EXPECT_THAT(Heard(), ElementsAre("desert"));
}

TEST_F(GameAudioTest, AButtonAnswersOnceWhileItBounces) {
    Build(R"({"Canvas": {}, "children": [{"name": "go", "use": "ui/kit/button"}]})");
    driver.Step();
    driver.Tap("Canvas/go");
    // This tap comes while the button is still bouncing and must add neither a sound nor a
    // vibration.
    driver.Tap("Canvas/go");
    EXPECT_THAT(driver.host.device.vibrations, ElementsAre("Selection"));
    EXPECT_THAT(Heard(), ElementsAre("tap"));

    Services().Resolve<VibrationController>().SetVibrationEnabled(false);
    // Waits out the bounce, so the missing vibration is due to the setting and not to an ignored
    // tap.
    driver.Wait(0.3);
    driver.Tap("Canvas/go");
    EXPECT_EQ(driver.host.device.vibrations.size(), 1u);
    EXPECT_EQ(Game().preferences.GetInt("isVibrationEnabledKey", 1), 0);
}

TEST_F(GameAudioTest, ADamagedClipIsReportedOnce) {
    const std::string wav = TwoSecondWav();
    // The header takes 44 bytes, so these lengths cut it at every point and then cut into the
    // samples.
    for (std::size_t size = 0; size < 60; ++size) EXPECT_ANY_THROW(AudioClip::FromWav(wav.substr(0, size))) << size;
    // Here the header is whole but most samples are missing. Playing the clip twice must report it
    // only once.
    Game().assets.Provide("tap.wav", wav.substr(0, 100));
    Sound("tap");
    Sound("tap");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("tap.wav")));
}

// Clips are loaded directly, since a failed load during play shows up only as a logged error.
TEST_F(GameAudioTest, EveryShippedSoundLoads) {
    const auto shipped = Game().assets.Load<AudioSettings>("settings/audio");
    for (const SoundData& sound : shipped->SoundsList())
        EXPECT_NO_THROW(AudioClip::Load(Game().assets, sound.AudioClip));
}

}  // namespace
}  // namespace tests
