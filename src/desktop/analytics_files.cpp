/*
 * Writes each analytics event as one line of JSON at the end of its network's file. `Send` copies
 * the parameters into an `EventLine`, whose archive methods shape the text, then makes the path
 * ready for a regular file before it appends.
 */
#include "desktop/analytics_files.h"

#include "engine/assets/archive.h"

namespace desktop {

namespace {

// Writes the value that the variant holds directly, with no object around it. The overloads for
// the empty value and for enum members win over the generic one.
struct Parameter {
    AnalyticsValue value;

    void Transfer(Archive& archive) {
        std::visit([&](auto& held) { Write(archive, held); }, value);
    }
    static void Write(Archive&, std::monostate&) {}
    static void Write(Archive& archive, EnumParameter& member) { archive.Value(member.name); }
    static void Write(Archive& archive, auto& plain) { archive.Value(plain); }
};

struct EventLine {
    std::string event;
    OrderedMap<std::string, Parameter> parameters;

    void Describe(Archive& archive) {
        archive.Field("event", event);
        archive.Field("parameters", parameters);
    }
};

}  // namespace

void AnalyticsFiles::Send(std::string_view network, std::string_view event, const AnalyticsParameters& parameters) {
    EventLine line{std::string(event)};
    for (const auto& [name, value] : parameters) line.parameters[name] = {value};
    const std::string text = WriteJson(line, Archive::Mode::WritePlain, false) + '\n';

    const Path file = dataFolder / "analytics" / fmt::format("{}.jsonl", network);
    if (!files.Exists(file)) {
        files.CreateFolders(file.parent_path());
    } else if (!files.IsFile(file)) {
        const Path aside = files.SetAside(file, clock.UtcNow());
        log.Write(LogLevel::Warning,
                  fmt::format("{} is no file, and is set aside as {}", file.string(), aside.filename().string()));
    } else if (files.SizeOf(file) + text.size() > LargestFile) {
        // The line break counts too. With 1,048,500 bytes in the file, a text of 100 would pass
        // 1,048,576, so the file is moved away first; one of 76 still fits.
        files.Rename(file, Path(file) += ".old");
    }
    files.Append(file, text);
}

}  // namespace desktop
