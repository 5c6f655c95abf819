#include "fuzz/readers.h"
#include "support/fixtures.h"

namespace tests {
namespace {

// What the fuzzers found, and a few small inputs that reach far into each reader, kept in tools/fuzz/cases.
TEST(FuzzCases, EveryReaderTakesOrRefusesWhatTheFuzzersFound) {
    desktop::DiskFiles files;
    for (const fuzz::Reader& reader : fuzz::Readers()) {
        const Path folder = Path(SOURCE_FOLDER) / "tools/fuzz/cases" / reader.name;
        const std::vector<Path> cases = files.List(folder);
        EXPECT_FALSE(cases.empty()) << folder;
        for (const Path& name : cases) {
            try {
                reader.read(files.Read(folder / name));
            } catch (const fuzz::Fault& fault) {
                ADD_FAILURE() << reader.name << "/" << name.string() << ": " << fault.what();
            }
        }
    }
}

}  // namespace
}  // namespace tests
