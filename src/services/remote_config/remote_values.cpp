/*
 * Downloads the remote settings as a JSON object and converts single values to the type of the
 * setting that asks. Two snapshots keep the steps apart: Fetch fills only the fetched one, and
 * Activate copies it over the active one and writes it to disk. HasKey and Read look at the active
 * snapshot alone, so an answer stays invisible until it is activated. The constructor fills the
 * active snapshot from the file that an earlier run left.
 */
#include "services/remote_config/remote_values.h"

#include <nlohmann/json.hpp>

#include "engine/host/host.h"
#include "engine/net/web.h"

namespace services {

namespace {

constexpr std::size_t LargestConfig = 128 << 10;

// Gives a string's bare text and any other value's JSON form, so 5 and "5" go through the same
// parsing.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : ToText(value, false);
}

void Assign(const Json&, std::monostate) {}

void Assign(const Json& value, std::string* target) {
    if (!value.is_string()) Fail("expected text");
    *target = TextOf(value);
}

// The text lands in a local first, so a refused value leaves the setting unchanged.
void Assign(const Json& value, CheckedText target) {
    std::string text;
    Assign(value, &text);
    if (!target.accepts(text)) Fail("it is not a value that this setting takes");
    *target.text = std::move(text);
}

void Assign(const Json& value, bool* target) {
    const std::string text = TextOf(value);
    if (text != "true" && text != "false") Fail("expected true or false");
    *target = text == "true";
}

template <std::integral Whole>
void Assign(const Json& value, Whole* target) {
    const auto number = ParseNumber<std::int64_t>(TextOf(value));
    if (!number) Fail("expected a whole number");
    // For a 32-bit target, 3000000000 parses as 64 bits but is refused here instead of being
    // changed by the cast.
    if (!std::in_range<Whole>(*number)) Fail("{} is out of range of the setting", *number);
    *target = static_cast<Whole>(*number);
}

template <std::floating_point Real>
void Assign(const Json& value, Real* target) {
    const auto number = ParseNumber<double>(TextOf(value));
    // The negated comparison also refuses NaN, for which <= is false. A float target refuses 1e39,
    // as its largest value is about 3.4e38.
    if (!number || !(std::abs(*number) <= std::numeric_limits<Real>::max())) Fail("expected a finite number");
    *target = static_cast<Real>(*number);
}

}  // namespace

RemoteValues::RemoteValues(Host& host, Web& web, Log& log)
    : files(host.files),
      web(web),
      log(log),
      url(host.config.Get("remoteConfigUrl")),
      file(host.dataFolder / "remote_config.json") {
    try {
        // Without a server the stored file is ignored, and the authored values stand.
        if (HasServer() && files.Exists(file)) active = Parse(files.Read(file, LargestConfig));
    } catch (const std::exception& error) {
        log.Warning("The stored remote configuration cannot be read: {}", error.what());
    }
}

RemoteValues::Snapshot RemoteValues::Parse(std::string text) {
    JsonPtr values = ParseJson(text);
    if (!values->is_object()) Fail("expected an object");
    return {std::move(text), std::move(values)};
}

Task<bool> RemoteValues::Fetch() {
    HttpResponse response = co_await web.Get({.url = url, .sizeLimit = LargestConfig});
    try {
        if (!response.Succeeded()) Fail("{}", response.error);
        // An unchanged body is not parsed again. If parsing throws, the assignment does not happen
        // and the previous snapshot stays.
        if (!fetched.values || response.body != fetched.text) fetched = Parse(std::move(response.body));
        // Forgetting the last failure lets the same message be logged again if it returns after a
        // success.
        lastFailure.clear();
        co_return true;
    } catch (const std::exception& error) {
        // Every settings object fetches for itself, and would say the same.
        if (std::exchange(lastFailure, error.what()) != error.what()) {
            log.Warning("The remote configuration cannot be fetched: {}", lastFailure);
        }
        co_return false;
    }
}

void RemoteValues::Activate() {
    if (!fetched.values || fetched.text == active.text) return;
    // Memory is switched before the file is written, so the new values are in force whatever
    // becomes of the write.
    active = fetched;
    log.Guarded([&] {
        files.CreateFolders(file.parent_path());
        files.WriteAtomically(file, active.text);
    });
}

bool RemoteValues::HasKey(std::string_view key) const {
    return active.values && active.values->contains(key);
}

void RemoteValues::Read(std::string_view key, RemoteTarget target) const {
    if (HasKey(key)) std::visit([&](auto typed) { Assign(active.values->at(key), typed); }, target);
}

}  // namespace services
