/*
 * Runs the quest example in a desktop window and returns the shell's exit code.
 */
#include "desktop/window_shell.h"
#include "examples/quests/example_quest_contoller.h"

int main(int argc, char** argv) {
    return desktop::RunInWindow(argc, argv, {"formicary-quests", "Formicary quests", examples::ComposeQuestExample});
}
