#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

#include "core/saves/saveable_base.h"

/// The readers of outside bytes, each taken from the raw bytes to what the game keeps, for the fuzzers of
/// tools/fuzz and for the test that replays what they found.
namespace fuzz {

using namespace engine;

/// A reader did something wrong with what it read. Bytes that a reader refuses are no fault.
struct Fault : std::logic_error {
    using std::logic_error::logic_error;
};

struct Reader {
    std::string_view name;
    /// Throws `Fault`, and nothing else.
    void (*read)(std::string_view bytes);
};

/// "saves", "remote-config" and "bundles".
std::span<const Reader> Readers();
const Reader& FindReader(std::string_view name);

/// One of the game's save records, by the name of its file.
struct SaveRecordType {
    std::string_view file;
    std::unique_ptr<core::SaveRecord> (*create)();
    /// Lays the text over the record's defaults, as the save store does, and throws if the text is refused.
    void (*read)(core::SaveRecord& record, std::string_view text);
    std::string (*write)(core::SaveRecord& record);
};

std::span<const SaveRecordType> SaveRecordTypes();

}  // namespace fuzz
