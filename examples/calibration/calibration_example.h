#pragma once

#include "engine/fwd.h"

namespace examples {

/// The unit movement calibration tool on a bare arena: hold the mouse to place the marker, press space for a unit.
void ComposeCalibrationExample(engine::Engine& game);

}  // namespace examples
