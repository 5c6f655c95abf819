/*
 * Shows the player's level, the rating threshold and whether the game was rated, with one button
 * to raise the level and one to open the rate window. A click travels from the button to an event
 * of the view and on to the controller, which calls the model or the rating service. The level is
 * kept in UserData, which the model and the conditional provider both ask the data container for.
 */
#include "examples/rating/example_rate_scene.h"

#include "core/profile/profile_records.h"
#include "core/saves/data_container.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "examples/example_program.h"
#include "library/rating/rate_us_installer.h"

namespace examples {

// Reads the same field that ExampleRateSceneModel raises, so a click on the level button also
// changes the value given here.
int ExampleRateConditionalProvider::GetConditionalValue() {
    return dataContainer.GetData<UserData>().Level;
}

int ExampleRateSceneModel::Level() const {
    return dataContainer.GetData<UserData>().Level;
}

bool ExampleRateSceneModel::WasRated() const {
    return dataContainer.GetData<RateUsData>().WasRated();
}

// Can be const because it changes the data behind the container reference, not the model itself.
// It raises no event, so the caller has to redraw.
void ExampleRateSceneModel::RecalculateConditional() const {
    ++dataContainer.GetData<UserData>().Level;
}

void ExampleRateSceneView::OnLoad() {
    showRateButton = Find<Button>("showRateButton");
    upConditionalButton = Find<Button>("upConditionalButton");
    level = Find<Text>("level/amount");
    threshold = Find<Text>("threshold");
    status = Find<Text>("status");
    // Clicks are passed on as the view's own events, so the controller depends on no button.
    subscriptions += showRateButton->OnClick.Subscribe([this] { OnShowRateWindow(); });
    subscriptions += upConditionalButton->OnClick.Subscribe([this] { OnRecalculateConditional(); });
}

void ExampleRateSceneView::Draw(int levelValue, int thresholdValue, bool rated) const {
    level->SetParameter("v", std::to_string(levelValue));
    threshold->SetParameter("v", std::to_string(thresholdValue));
    status->SetTerm(rated ? "rating.rated" : "rating.notRated");
}

// Draws once at the start, so the labels are filled before any event arrives. Later draws follow a
// raised level or a reported rating; opening the rate window redraws nothing by itself.
void ExampleRateSceneController::Initialize() {
    Draw();
    subscriptions += view.OnShowRateWindow.Subscribe([this] { rateUsService.ShowRateWindow(); });
    subscriptions += view.OnRecalculateConditional.Subscribe([this] {
        // The level must go up first, as Draw reads it from the model again.
        model.RecalculateConditional();
        Draw();
    });
    subscriptions += rateUsService.OnRated.Subscribe([this] { Draw(); });
}

void ExampleRateUsInstaller::InstallBindings(Container& container, Scene& scene) {
    container.Bind<ExampleRateSceneController>();
    container.Bind<ExampleRateSceneModel>();
    scene.BindComponent<ExampleRateSceneView>();
    // Bound under the interface, which is how the player's level is offered as the value to rate
    // by.
    container.Bind<ExampleRateConditionalProvider>().As<IRateConditionalProvider>();
}

void ComposeRatingExample(Engine& game) {
    const auto registerComponents = [](ComponentRegistry& registry) {
        library::rating::RegisterComponents(registry);
        registry.Add<ExampleRateSceneView>();
    };
    ComposeExample(game, registerComponents,
                   {"Rating", "scenes/library/rating", {}, [](Container& container, Scene& scene) {
                        RateSettingsInstaller().InstallBindings(scene);
                        RateUsInstaller::InstallBindings(container, scene);
                        ExampleRateUsInstaller::InstallBindings(container, scene);
                    }});
}

}  // namespace examples
