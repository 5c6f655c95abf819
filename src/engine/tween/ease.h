/*
 * Names the easing curves for `Eased`.
 */
#pragma once

namespace engine {

enum class Ease {
    Linear,
    // From here on the order is In, Out, InOut for each family, because `Eased` finds both by
    // dividing the number by three.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Maps 0 to 0 and 1 to 1, exactly.
float Eased(Ease ease, float t);

}  // namespace engine
