#include "app/game.h"

#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace app {

using namespace engine;

namespace {

class SampleView : public Component {
    void OnLoad() override {
        subscriptions += Find<Button>("foodButton")->OnClick.Subscribe([this] {
            Find<Text>("food/amount")->SetText(std::to_string(++food));
        });
        subscriptions += Find<Button>("settingsButton")->OnClick.Subscribe([this] { Find("popup")->SetActive(true); });
        subscriptions += Find<Button>("closeButton")->OnClick.Subscribe([this] { Find("popup")->SetActive(false); });
    }

    int food = 0;
};

}  // namespace

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<SampleView>();
}

void ComposeGame(Engine& game) {
    RegisterComponents(game.components);
    game.scenes.Define({.name = "Sample", .content = "scenes/sample"});
    game.scenes.OpenProject({});
    game.scenes.Load("Sample", LoadMode::Single);
}

}  // namespace app
