/*
 * Runs the movement example in a desktop window and returns the shell's exit code.
 */
#include "desktop/window_shell.h"
#include "examples/movement/player_movement_example.h"

int main(int argc, char** argv) {
    return desktop::RunInWindow(argc, argv,
                                {"formicary-movement", "Formicary movement", examples::ComposeMovementExample});
}
