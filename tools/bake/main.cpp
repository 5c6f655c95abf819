/*
 * Runs the bake from the command line and, given two more folders, divides its result. BakeAll
 * throws if a source fails, so Distribute never sees a bake that ended in an error.
 */
#include "bake/bakery.h"
#include "bake/bundles/bundles.h"
#include "desktop/disk_files.h"
#include "desktop/program.h"

int main(int argc, char** argv) {
    return desktop::RunMain("formicary-bake", [&] {
        if (argc != 4 && argc != 6) engine::Fail("usage: formicary-bake PROJECT OUTPUT LEDGER [SHIPPED SERVED]");
        desktop::DiskFiles files(false);
        const int baked = bake::BakeAll({argv[1], argv[2]}, argv[3], files, bake::AllRecipes());
        if (baked > 0) fmt::print("Baked {} source{}\n", baked, baked == 1 ? "" : "s");
        if (argc == 6) bake::Distribute(argv[2], argv[4], argv[5], files);
        return 0;
    });
}
