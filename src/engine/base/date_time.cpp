/*
 * Parses, shifts and prints wall-clock readings held as microseconds since 1970. The count is what
 * the clock shows, and `offsetSeconds` beside it says how far that clock runs ahead of UTC, so
 * `ToLocal` and `ToUtc` change both together. Shifts go through `AddSeconds`, which clamps to the
 * supported range.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <date/date.h>
#include <fmt/format.h>

namespace engine {

namespace {

using Instant = date::sys_time<std::chrono::microseconds>;

Instant ToInstant(std::int64_t microseconds) {
    return Instant(std::chrono::microseconds(microseconds));
}

/// Whether the text has one of the shapes that `Parse` takes: "2026-06-01", then perhaps "T12:00:00", a fraction of up
/// to nine digits and "Z" or an offset such as "+02:00". The date library is given nothing else, for on some malformed
/// text its arithmetic overflows.
bool HasIso8601Shape(std::string_view text) {
    std::size_t at = 0;
    const auto digits = [&](std::size_t least, std::size_t most) {
        std::size_t count = 0;
        while (at < text.size() && count < most && text[at] >= '0' && text[at] <= '9') ++at, ++count;
        return count >= least;
    };
    // Moves on only when it matches, so a failed try leaves `at` in place for the next
    // alternative.
    const auto take = [&](char expected) { return at < text.size() && text[at] == expected && ++at; };
    if (!digits(4, 4) || !take('-') || !digits(2, 2) || !take('-') || !digits(2, 2)) return false;
    if (at == text.size()) return true;
    if (!take('T') || !digits(2, 2) || !take(':') || !digits(2, 2) || !take(':') || !digits(2, 2)) return false;
    if (take('.') && !digits(1, 9)) return false;
    if (at == text.size() || (take('Z') && at == text.size())) return true;
    return (take('+') || take('-')) && digits(2, 2) && take(':') && digits(2, 2) && at == text.size();
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds, Kind kind) {
    DateTime epoch;
    epoch.microseconds = 0;
    epoch.kind = kind;
    return epoch.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view iso8601) {
    constexpr std::pair<const char*, Kind> Forms[] = {
        {"%FT%TZ", Kind::Utc}, {"%FT%T%Ez", Kind::Local}, {"%FT%T", Kind::Unspecified}, {"%F", Kind::Unspecified}};
    if (!HasIso8601Shape(iso8601)) return std::nullopt;
    for (const auto& [form, kind] : Forms) {
        std::istringstream text{std::string(iso8601)};
        date::local_time<std::chrono::microseconds> reading;
        std::chrono::minutes offset{0};
        date::from_stream(text, form, reading, static_cast<std::string*>(nullptr), &offset);
        // A form must use up the whole text: "%F" alone would otherwise accept the date in front
        // of a time.
        if (text.fail() || text.peek() != EOF) continue;

        DateTime parsed;
        parsed.microseconds = std::clamp<std::int64_t>(reading.time_since_epoch().count(), Earliest, Latest);
        parsed.kind = kind;
        // The reading keeps its local digits: "T12:00:00+02:00" stays 12:00, with 120 minutes
        // stored as 7200.
        parsed.offsetSeconds = static_cast<int>(offset.count()) * 60;
        return parsed;
    }
    return std::nullopt;
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr double WholeRange = 4e11;
    DateTime later = *this;
    if (std::isnan(seconds)) return later;
    // The limit exceeds the distance between the two ends, about 3.2e11 seconds, so it cuts off no
    // useful step, yet even an infinite one cannot overflow the sum.
    const std::int64_t step = std::llround(std::clamp(seconds, -WholeRange, WholeRange) * 1e6);
    later.microseconds = std::clamp(microseconds + step, Earliest, Latest);
    return later;
}

DateTime DateTime::ToLocal(int offset) const {
    DateTime local = AddSeconds(offset);
    local.kind = Kind::Local;
    local.offsetSeconds = offset;
    return local;
}

DateTime DateTime::ToUtc() const {
    // 12:00 at offset 7200 becomes 10:00; without an offset only the kind changes.
    DateTime utc = AddSeconds(-offsetSeconds);
    utc.kind = Kind::Utc;
    utc.offsetSeconds = 0;
    return utc;
}

std::string DateTime::ToIso8601() const {
    // Whole seconds go through `Format`, which prints no fraction; the other branch prints six
    // digits, as in "00.500000".
    std::string text = microseconds % 1'000'000 == 0 ? Format("%FT%T") : date::format("%FT%T", ToInstant(microseconds));
    if (kind == Kind::Utc) text += 'Z';
    if (kind == Kind::Local) {
        // The sign is printed apart, so -5400 seconds give 90 minutes and "-01:30".
        const int minutes = std::abs(offsetSeconds) / 60;
        text += fmt::format("{}{:02}:{:02}", offsetSeconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    }
    return text;
}

std::string DateTime::Format(const std::string& format) const {
    // Times before 1970 are negative: truncating instead of flooring would move them up to the
    // next second.
    return date::format(format, date::floor<std::chrono::seconds>(ToInstant(microseconds)));
}

}  // namespace engine
