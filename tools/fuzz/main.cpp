#include <cstdint>

#include "fuzz/readers.h"

// One program for each reader; the build names it. A `Fault` that escapes ends the program, and libFuzzer keeps the
// input that did it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Reader& reader = fuzz::FindReader(FORMICARY_FUZZ_READER);
    reader.read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
