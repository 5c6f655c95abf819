/*
 * Follows nodes and components through their life: hooks, reparenting, scene loads and building
 * from JSON templates. A component writes a word into a shared log in each of its hooks, and the
 * tests compare that log with the order they expect. Reading the log empties it, so each
 * comparison covers only what happened since the last one.
 */
#include "engine/ui/graphics/text.h"
#include "support/fixtures.h"

namespace tests {
namespace {

struct Notes {
    // Exchanging leaves the text empty, so no word is reported twice.
    std::string Take() { return std::exchange(text, {}); }
    std::string text;
};

// Logs each hook by name. The log belongs to the services and comes in through Construct, which
// has to run before Awake because the hooks use the pointer unchecked.
class Witness : public Component {
public:
    void Construct(Notes& given) { notes = &given; }
    bool failing = false;

private:
    void Awake() override { notes->text += "awake "; }
    void OnEnable() override { notes->text += "enable "; }
    void Start() override { notes->text += "start "; }
    void FixedUpdate() override { notes->text += "fixed "; }
    void Update() override {
        // Fail leaves the method here, so a failing update writes no word.
        if (failing) Fail("update failed");
        notes->text += "update ";
    }
    void LateUpdate() override { notes->text += "late "; }
    void OnDisable() override { notes->text += "disable "; }
    void OnDestroy() override { notes->text += "destroy "; }

    Notes* notes = nullptr;
};

class SceneTest : public EngineTest {
protected:
    // Registering the type lets templates name "Witness"; the binding supplies its Construct.
    // Noted reads the log through the same binding, so both must be given one and the same
    // instance.
    SceneTest() {
        Game().components.Add<Witness>();
        Services().Bind<Notes>();
    }
    std::string Noted() { return Services().Resolve<Notes>().Take(); }
};

TEST_F(SceneTest, AComponentLivesThroughItsHooksInOrder) {
    // A handle and not a reference, because the test asks after the node once it is gone.
    const Handle<Node> node = Build(R"({"active": false, "children": [{"name": "a", "Witness": {}}]})");
    Game().Frame(0.02f);
    // Inside an inactive parent not even Awake has run.
    EXPECT_EQ(Noted(), "");
    node->SetActive(true);
    Game().Frame(0.04f);
    // 0.04 seconds take two fixed steps, both ahead of the one update.
    EXPECT_EQ(Noted(), "awake enable start fixed fixed update late ");

    node->SetActive(false);
    node->SetActive(true);
    node->Find<Witness>("a")->failing = true;
    // Destruction waits for the end of the frame: until then the handle holds and the hooks still
    // run. The second call must not bring a second "destroy".
    node->Destroy();
    node->Destroy();
    EXPECT_TRUE(node);
    Game().Frame(0.001f);
    // No "start", since enabling again does not repeat it, no "fixed", since 0.001 seconds are too
    // short for a step, and no "update", since that one failed. The failure does not keep
    // LateUpdate from running.
    EXPECT_EQ(Noted(), "disable enable late disable destroy ");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("update failed"));
    EXPECT_FALSE(node);
}

TEST_F(SceneTest, AHitchIsNotCaughtUpWithoutEnd) {
    Build(R"({"Witness": {}})");
    Game().Frame(3600);
    // Awake, enable, start, update and late take five of the 20 words, which leaves at most 15 for
    // fixed steps out of a whole hour.
    EXPECT_LE(Split(Noted(), ' ').size(), 20u);
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPlacement) {
    Node& parent = Build(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    Node& child = Build(R"({"position": [5, 0, 0]})");
    child.SetParent(parent);
    // The child is 4 along x from the parent. Halved by the scale of 2 and turned back by 90
    // degrees, that is 2 along the parent's own z.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-4f);
    EXPECT_LT(glm::distance(child.Forward(), axis::Forward), 1e-4f);
    parent.SetPosition({1, 3, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3(5, 3, 0)), 1e-4f);
    EXPECT_THAT([&] { parent.SetParent(child); }, FailsWith("descendant"));
}

TEST_F(SceneTest, ALoadCanBeHeldBackAndASingleOneReplacesTheRest) {
    Scenes& scenes = Game().scenes;
    Game().assets.Provide("first.json", R"({"Witness": {}})");
    scenes.Define({"First", "first"});
    scenes.Define({"Second"});
    const auto load = scenes.Load("First", LoadMode::Additive);
    load->allowActivation = false;
    // Asked for second, this load waits behind the one being held back, so nothing is replaced
    // yet.
    scenes.Load("Second", LoadMode::Single);
    driver.Wait(1);
    EXPECT_EQ(load->progress, SceneLoad::ReadyProgress);
    EXPECT_EQ(scenes.Loaded().size(), 1u);

    load->allowActivation = true;
    driver.Wait(1);
    // First did come to life once it was allowed, and was then destroyed when Second took over.
    EXPECT_THAT(Noted(), testing::AllOf(testing::StartsWith("awake"), testing::EndsWith("disable destroy ")));
    EXPECT_EQ(scenes.Find("First"), nullptr);
    EXPECT_EQ(scenes.Active()->Name(), "Second");
}

TEST_F(SceneTest, ATemplateBuildsOnAnother) {
    // "params" are defaults that "with" can override, and "slot" names the node that receives the
    // user's children. Here the title is replaced, the size stays 30, "set" adds the wrap to the
    // inner node and "extra" lands in "body".
    Game().assets.Provide("card.json", R"({"params": {"title": "none", "size": 30}, "slot": "body", "children": [
        {"name": "title", "Text": {"text": "$title", "size": "$size"}}, {"name": "body"}]})");
    const Node& canvas = Build(R"({"Canvas": {}, "children": [{"use": "card", "with": {"title": "Ants"},
        "set": {"title": {"Text": {"wrap": true}}}, "children": [{"name": "extra"}]}]})");
    const Text& title = *canvas.Find<Text>("title");
    EXPECT_EQ(std::tuple(title.Shown(), title.size, title.wrap), std::tuple("Ants", 30, true));
    EXPECT_EQ(canvas.Find("extra")->Parent()->name, "body");
}

TEST_F(SceneTest, AWrongTemplateNamesItsFileAndLeavesNothingBehind) {
    Game().assets.Provide("loop.json", R"({"use": "loop"})");
    // Each template holds one mistake, paired with the word that the message must contain besides
    // the file name. "loop" uses itself and has to be refused rather than followed forever.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Camrea": {}})", "Camrea"},
        {R"({"Camera": {"fov": 1}})", "fov"},
        {R"({"postion": 1})", "postion"},
        {R"({"layer": "Sky"})", "Sky"},
        {R"({"use": "nothing"})", "nothing"},
        {R"({"use": "loop"})", "loop"},
        {R"({"use": "ui/kit/button", "with": {"colour": "red"}})", "colour"},
        {R"({"Canvas": {}, "children": [{"Text": {"term": "no.term"}}]})", "no.term"},
        {R"({"Canvas": {}, "children": [{"Image": {"sprite": "no/sprite"}}]})", "no/sprite"},
        {R"({"Canvas": {}, "children": [{"ScrollView": {}}]})", "content"},
    };
    for (const auto& [json, cause] : cases) {
        EXPECT_THAT([&] { Build(json); }, testing::AllOf(FailsWith(cause), FailsWith(".json"))) << json;
    }
    // Nodes made before the mistake was met must have been removed again.
    EXPECT_TRUE(Root().Children().empty());
}

}  // namespace
}  // namespace tests
