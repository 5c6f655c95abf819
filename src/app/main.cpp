/*
 * Starts the game in a desktop window and returns the shell's result as the exit code.
 */
#include "app/game.h"
#include "desktop/window_shell.h"

int main(int argc, char** argv) {
    return desktop::RunInWindow(argc, argv, {app::ProgramName, "Formicary", app::ComposeGame});
}
