/*
 * Plays tweens, an animator and audio sources under a driver that advances the game by given
 * seconds, then checks where nodes and sounds have got to. Callbacks and animation events append
 * words to one string, so a single comparison shows both which of them ran and in what order.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/animate.h"
#include "support/fixtures.h"

namespace tests {
namespace {

class MotionTest : public EngineTest {
protected:
    // The callback holds a copy of the text but a pointer to the fixture, so it must not run after
    // the test has ended.
    auto Note(std::string text) {
        return [this, text] { notes += text; };
    }

    Node& node = Build("{}");
    std::string notes;
};

TEST(Ease, EachRunsFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-3f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-3f) << EnumName(ease);
    }
}

TEST_F(MotionTest, ASequencePlaysItsStepsInTurnFromWhereTheLastEnded) {
    // The scale is joined to the first move, so the steps last 1 + 1 = 2 seconds. At 1.5 the
    // second move is halfway from 2 to 4, hence x = 3; 0.6 later the sequence is over.
    const Task<> done = tween::Sequence(node)
                            .Append(tween::Move(node, {2, 0, 0}, 1))
                            .Join(tween::Scale(node, 3, 0.5f))
                            .AppendCallback(Note("between "))
                            .Append(tween::Move(node, {4, 0, 0}, 1).SetEase(Ease::Linear))
                            .OnComplete(Note("complete "))
                            .OnKill(Note("kill"))
                            .Wait();
    driver.Wait(1.5);
    EXPECT_NEAR(node.Position().x, 3, 0.01f);
    EXPECT_EQ(node.LocalScale().x, 3);
    EXPECT_FALSE(done.IsDone());
    driver.Wait(0.6);
    EXPECT_EQ(node.Position().x, 4);
    EXPECT_EQ(notes, "between complete kill");
    EXPECT_TRUE(done.IsDone());
}

TEST_F(MotionTest, YoyosAndPunchesComeBackAndAKillCanComplete) {
    tween::Move(node, {2, 0, 0}, 0.2f).SetLoops(2, LoopType::Yoyo);
    tween::PunchScale(node, Vec3(0.5f), 0.3f);
    driver.Wait(0.05);
    EXPECT_GT(node.LocalScale().x, 1);
    // 0.55 seconds in all is past the yoyo (2 loops of 0.2) and the punch (0.3), and both must
    // land exactly where they began.
    driver.Wait(0.5);
    EXPECT_EQ(node.Position(), Vec3(0));
    EXPECT_EQ(node.LocalScale(), Vec3(1));

    tween::Move(node, {5, 0, 0}, 9).OnComplete(Note("complete"));
    tween::Kill(node, true);
    EXPECT_EQ(node.Position().x, 5);
    EXPECT_EQ(notes, "complete");
}

TEST_F(MotionTest, ATweenDiesWithItsTargetAndReleasesItsWaiter) {
    const Task<> done = tween::Move(node, {2, 0, 0}, 1).OnComplete(Note("complete")).OnKill(Note("kill")).Wait();
    // The waiter is released although neither callback runs.
    node.Destroy();
    driver.Wait(0.1);
    EXPECT_TRUE(done.IsDone());
    EXPECT_EQ(notes, "");
}

TEST_F(MotionTest, AnAnimatorFollowsItsTransitionsAndRaisesEachEventOnce) {
    Game().assets.Provide("set.json", R"({"initial": "idle",
        "clips": {"idle": {"loop": true},
                  "walk": {"length": 0.5, "loop": true, "events": [{"time": 0, "name": "step "}]},
                  "bite": {"events": [{"time": 1, "name": "bitten "}], "tracks": [{"property": "Y", "keys": [[0, 0], [1, 2]]}]}},
        "states": {"attack": {"clip": "bite", "speed": 2, "next": "idle"}},
        "transitions": [{"from": "idle", "to": "walk", "when": [{"parameter": "moving", "is": "True"}]},
                        {"to": "attack", "when": [{"parameter": "Attack"}]}]})");
    auto& animator = node.AddComponent<Animator>("set");
    const Subscription listening =
        animator.OnEvent.Subscribe([this](const std::string& name, float) { notes += name; });
    animator.SetBool("moving", true);
    // "walk" repeats every 0.5 seconds with its event at 0, so 1.2 seconds hold the steps at 0,
    // 0.5 and 1.
    driver.Wait(1.2);
    animator.SetBool("moving", false);
    animator.SetTrigger("Attack");
    // At speed 2 this is clip time 0.5, halfway to the key of 2 at time 1. The clip ends after 0.5
    // real seconds and "next" leads back to idle.
    driver.Wait(0.25);
    EXPECT_NEAR(node.Position().y, 1, 0.05f);
    driver.Wait(0.3);
    EXPECT_EQ(notes, "step step step bitten ");
    EXPECT_EQ(animator.CurrentState(), "idle");
}

using AudioTest = EngineTest;

TEST_F(AudioTest, VoicesAreBoundedAndComeFreeWhenASoundEndsOrItsSourceGoes) {
    const auto clip = std::make_shared<AudioClip>(AudioClip{"second", 1000, 1, std::vector<std::int16_t>(1000)});
    std::vector<AudioSource*> sources;
    // One source more than there are voices, so the last one stays silent.
    for (int i = 0; i <= IAudioOutput::VoiceCount; ++i) {
        AudioSource& source = *sources.emplace_back(&Root().CreateChild("source").AddComponent<AudioSource>());
        source.clip = clip;
        source.loop = i < 2;
        source.Play();
    }
    EXPECT_FALSE(sources.back()->IsPlaying());
    sources[1]->GetNode().Destroy();
    Game().time.scale = 0;
    // The one-second sounds end even at time scale 0. Only the looping source 0 is left, at 1.5 -
    // 1 = 0.5.
    driver.Wait(1.5);
    EXPECT_EQ(Game().audio.Playing().size(), 1u);
    EXPECT_NEAR(sources[0]->PlayTime(), 0.5f, 0.01f);
    Game().SetFocus(false);
    EXPECT_TRUE(driver.host.audio.paused);
}

}  // namespace
}  // namespace tests
