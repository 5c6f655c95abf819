#include "bake/bakery.h"
#include "desktop/disk_files.h"
#include "desktop/program.h"

int main(int argc, char** argv) {
    return desktop::RunMain("formicary-bake", [&] {
        if (argc != 4) engine::Fail("usage: formicary-bake PROJECT_FOLDER OUTPUT_FOLDER LEDGER_FILE");
        desktop::DiskFiles files(false);
        const int baked = bake::BakeAll({argv[1], argv[2]}, argv[3], files, bake::AllRecipes());
        if (baked > 0) fmt::print("Baked {} source{}\n", baked, baked == 1 ? "" : "s");
        return 0;
    });
}
