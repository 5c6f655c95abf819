/*
 * Opens the rating example in a desktop window and returns the outcome.
 */
#include "desktop/window_shell.h"
#include "examples/rating/example_rate_scene.h"

int main(int argc, char** argv) {
    return desktop::RunInWindow(argc, argv, {"formicary-rating", "Formicary rating", examples::ComposeRatingExample});
}
