/*
 * Splits the rating example into a model over the saved data, a view that knows only widgets, and
 * a controller between them. The view is handed plain values to draw and answers with events,
 * while the controller takes the values from the model and the config.
 */
#pragma once

#include "library/rating/rate_us.h"

namespace examples {

using namespace library;
using namespace library::rating;

/// The player's level, from the common profile.
class ExampleRateConditionalProvider : public IRateConditionalProvider {
public:
    explicit ExampleRateConditionalProvider(DataContainer& dataContainer) : dataContainer(dataContainer) {}

    int GetConditionalValue() override;

private:
    // Held by reference, so the container must outlive the provider.
    DataContainer& dataContainer;
};

class ExampleRateSceneModel {
public:
    explicit ExampleRateSceneModel(DataContainer& dataContainer) : dataContainer(dataContainer) {}

    int Level() const;
    bool WasRated() const;
    /// One level up.
    void RecalculateConditional() const;

private:
    DataContainer& dataContainer;
};

/// Shows the level and the threshold, with a button for each.
class ExampleRateSceneView : public Component {
public:
    void Draw(int level, int threshold, bool rated) const;

    // Raised by the clicks wired in OnLoad; the controller subscribes to both in Initialize.
    Event<> OnShowRateWindow;
    Event<> OnRecalculateConditional;

protected:
    void OnLoad() override;

private:
    Button* showRateButton = nullptr;
    Button* upConditionalButton = nullptr;
    // The labels are null until OnLoad finds them, and Draw uses them unchecked, so it must not be
    // called earlier.
    Text* level = nullptr;
    Text* threshold = nullptr;
    Text* status = nullptr;
};

// Its handlers capture this and stay subscribed from Initialize until Dispose clears them.
class ExampleRateSceneController : public IInitializable, public IDisposable {
public:
    ExampleRateSceneController(ExampleRateSceneModel& model, ExampleRateSceneView& view, RateUsService& rateUsService,
                               RateUsConfig& config)
        : model(model), view(view), rateUsService(rateUsService), config(config) {}

    void Initialize() override;
    void Dispose() override { subscriptions.Clear(); }

private:
    // Reads all three values anew on each call, so the controller holds no copy that could go
    // stale.
    void Draw() const { view.Draw(model.Level(), config.Value, model.WasRated()); }

    ExampleRateSceneModel& model;
    ExampleRateSceneView& view;
    RateUsService& rateUsService;
    const RateUsConfig& config;
    Subscriptions subscriptions;
};

struct ExampleRateUsInstaller {
    static void InstallBindings(Container& container, Scene& scene);
};

/// The rating example's scene, "scenes/library/rating", with the module's installers.
void ComposeRatingExample(Engine& game);

}  // namespace examples
