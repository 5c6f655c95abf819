/*
 * Opens the shop example in a desktop window and returns the outcome.
 */
#include "desktop/window_shell.h"
#include "examples/shop/example_shop.h"

int main(int argc, char** argv) {
    return desktop::RunInWindow(argc, argv, {"formicary-shop", "Formicary shop", examples::ComposeShopExample});
}
