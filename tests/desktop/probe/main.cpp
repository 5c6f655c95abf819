/*
 * Shows a one-button scene in a desktop window and prints a line for each event it listens to, so
 * that a test can follow it through standard output. ComposeProbe registers the component,
 * provides the scene as JSON text and instantiates it. Start subscribes before it prints the ready
 * line, so input sent after that line is reported.
 */
#include "desktop/window_shell.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"

using namespace engine;

namespace {

void Say(std::string_view what) {
    fmt::print("{}\n", what);
    // Output into a pipe is buffered in blocks; without the flush a reader would wait for lines
    // already printed.
    std::fflush(stdout);
}

/// Reports what reaches the game on standard output.
class Probe : public Component {
protected:
    void Start() override {
        Engine& game = GetEngine();
        subscriptions += Find<Button>("button")->OnClick.Subscribe([this] { Click(); });
        subscriptions += game.OnFocusChange.Subscribe(
            [this](bool focused) { Say(fmt::format("focus {} at frame {}", focused, GetEngine().time.frame)); });
        subscriptions += game.OnQuit.Subscribe([] { Say("quit"); });
        subscriptions += game.input.OnEvent.Subscribe([](const InputEvent& event) {
            if (event.type == InputEvent::Type::KeyDown) Say("key " + event.key);
            if (event.type == InputEvent::Type::Wheel) Say(fmt::format("wheel {:.0f}", event.wheel));
        });
        Say(fmt::format("ready {}x{} {}", game.screen.size.x, game.screen.size.y, game.host.device.Language()));
    }

private:
    void Click() {
        auto& source = GetNode().Get<AudioSource>();
        // Both bytes of each sample are 0x41, the same in either byte order. At 22050 a second,
        // 999 samples last about 45 ms, and the source loops them.
        source.clip = std::make_shared<AudioClip>(AudioClip{"level", 22050, 1, std::vector<std::int16_t>(999, 0x4141)});
        source.Play(0.01f);
        Say("click");
    }
};

void ComposeProbe(Engine& game) {
    game.components.Add<Probe>();
    game.assets.Provide("probe.json", R"({"Canvas": {}, "Probe": {}, "AudioSource": {"loop": true}, "children": [
        {"name": "button", "anchor": "topLeft", "size": [400, 200], "Panel": {"style": "button"}, "Button": {}}]})");
    game.scenes.OpenProject({});
    game.scenes.Project().Root().Instantiate("probe");
}

}  // namespace

int main(int argc, char** argv) {
    return desktop::RunInWindow(argc, argv, {"probe", "Probe", ComposeProbe});
}
