/*
 * Hands the calibration composer to the window shell and returns its exit code.
 */
#include "desktop/window_shell.h"
#include "examples/calibration/calibration_example.h"

int main(int argc, char** argv) {
    return desktop::RunInWindow(
        argc, argv, {"formicary-calibration", "Formicary unit movement", examples::ComposeCalibrationExample});
}
