#pragma once

#include <functional>
#include <memory>
#include <span>

#include "colony/tutorials/named_tutorial_step.h"
#include "engine/scene/node.h"

namespace colony {

struct TutorSaveData;
class TutorialSettingsModel;

/// A row of a screen's table of steps: the step, the tap on that screen that counts for it, and what changes on the
/// screen while it shows.
template <class Screen>
struct ScreenTutorialStep {
    TutorialStep step;
    /// Null for a step that completes the frame after it shows.
    const Event<>* (*click)(Screen&) = nullptr;
    void (*mark)(Screen&, bool shown) = nullptr;
    /// The step's own named type; null for the shared one.
    MakeTutorialStep make = nullptr;
};

/// The row of a named step: `RowOf<GrowAntTutorialController, MainScreenWindowView>(...)`.
template <class Step, class Screen>
constexpr ScreenTutorialStep<Screen> RowOf(const Event<>* (*click)(Screen&) = nullptr,
                                           void (*mark)(Screen&, bool shown) = nullptr) {
    return {Step::Step, click, mark, &Step::Make};
}

/// Shows the steps of one tutorial one after the other, with a wait after each, and counts them in its record, so that
/// a restart resumes at the first step not done. Each sequencer owns one, for the screen that it teaches.
class TutorialSequence {
public:
    struct Services {
        DataContainer& dataContainer;
        GameRemoteConfig& remoteConfig;
        const TutorialSettingsModel& settings;
        GameAnalytics& analytics;
        EconomyModelContainer& economy;
    };

    TutorialSequence(Services services, TutorSaveData& data);

    /// Whether it runs at all: the tutorial is on and not yet complete.
    bool ShouldStart() const;
    /// Creates the steps of these rows that are not done yet, in order. Each finds its view among `views` by title.
    template <class Screen>
    void Create(std::span<const ScreenTutorialStep<Screen>> rows, Screen& screen, Node& views) {
        for (const ScreenTutorialStep<Screen>& row : rows) {
            if (IsDone(row.step.Title)) continue;
            TutorialStepView& view = ViewOf(views, row.step.Title);
            view.Listen(row.click ? row.click(screen) : nullptr,
                        row.mark
                            ? std::function<void(bool)>([&screen, mark = row.mark](bool shown) { mark(screen, shown); })
                            : nullptr);
            Add(row.step, view, row.make);
        }
        Init();
    }
    /// One frame: counts the wait down, or asks the steps in order until one shows. True if one has just shown.
    bool Update(float deltaTime);

    bool IsActivated() const { return isActivated; }
    /// Steps completed, and the seconds until the next may show.
    const TutorSaveData& Data() const { return data; }

private:
    bool IsDone(std::string_view title) const;
    static TutorialStepView& ViewOf(Node& views, std::string_view title);
    void Add(const TutorialStep& step, TutorialStepView& view, MakeTutorialStep make);
    void Init();
    void TutorialCompleteCheck(std::string_view title);

    Services services;
    TutorSaveData& data;
    std::vector<std::unique_ptr<TutorialController>> tutorials;
    bool isActivated = false;
    Subscriptions subscriptions;
};

}  // namespace colony
