#pragma once

#include <memory>

#include "colony/tutorials/tutorial_step_controller.h"
#include "colony/tutorials/tutorial_step_view.h"
#include "engine/base/type_name.h"
#include "engine/scene/node.h"

namespace colony {

/// Makes a step for its view: how a table names the type of one of its rows.
using MakeTutorialStep = std::unique_ptr<TutorialController> (*)(TutorialStepView& view, GameAnalytics& analytics,
                                                                 int* saved, std::function<bool()> mayShow);

/// The shared step under a name of its own, with a view type of its own: `Self::Step` is its row. The layout gives it
/// a `View`, and a view of another type fails the screen's load.
template <class Self, class OwnView>
class NamedTutorialStep : public TutorialStepController {
public:
    using View = OwnView;

    NamedTutorialStep(OwnView& view, GameAnalytics& analytics, int* saved, std::function<bool()> mayShow)
        : TutorialStepController(Self::Step, view, analytics, saved, std::move(mayShow)) {}

    static std::unique_ptr<TutorialController> Make(TutorialStepView& view, GameAnalytics& analytics, int* saved,
                                                    std::function<bool()> mayShow) {
        auto* own = dynamic_cast<OwnView*>(&view);
        if (!own) view.GetNode().Reject(fmt::format("is no {}", ShortTypeName<OwnView>()));
        return std::make_unique<Self>(*own, analytics, saved, std::move(mayShow));
    }
};

}  // namespace colony
