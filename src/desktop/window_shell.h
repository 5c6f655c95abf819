#pragma once

#include "desktop/program.h"

namespace desktop {

/// The whole of a `main`: reads the command line and plays the program in a window until that is closed.
int RunInWindow(int argc, char** argv, const Program& program);

}  // namespace desktop
