#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A reading of a wall clock, from the year 1 (the default) to 9999. Comparing and subtracting take the instants: a
/// local reading counts with its offset, so the same moment read in two time zones is one time.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    DateTime() = default;
    static DateTime FromUnixSeconds(double seconds, Kind kind = Kind::Utc);
    /// Reads "2026-03-01", "2026-03-01T12:30:00.5", or the same with "Z" or an offset such as "+01:00".
    static std::optional<DateTime> Parse(std::string_view iso8601);

    /// Stops at either end of the range.
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    /// This UTC time on a clock that runs `offsetSeconds` ahead of UTC.
    [[nodiscard]] DateTime ToLocal(int offsetSeconds) const;
    /// A time without an offset is taken to be UTC already.
    [[nodiscard]] DateTime ToUtc() const;

    double UnixSeconds() const { return static_cast<double>(microseconds) / 1e6; }
    std::string ToIso8601() const;
    /// With `strftime` fields, such as "%Y-%m-%d".
    std::string Format(const std::string& format) const;

    /// In seconds.
    double operator-(DateTime earlier) const {
        return static_cast<double>(UtcMicroseconds() - earlier.UtcMicroseconds()) / 1e6;
    }
    bool operator==(const DateTime& other) const { return UtcMicroseconds() == other.UtcMicroseconds(); }
    auto operator<=>(const DateTime& other) const { return UtcMicroseconds() <=> other.UtcMicroseconds(); }

private:
    /// Microseconds since 1970 in UTC.
    std::int64_t UtcMicroseconds() const { return microseconds - std::int64_t{offsetSeconds} * 1'000'000; }

    static constexpr std::int64_t Earliest = -62'135'596'800'000'000;
    static constexpr std::int64_t Latest = 253'402'300'799'999'999;

    std::int64_t microseconds = Earliest;  // Since 1970.
    Kind kind = Kind::Unspecified;
    int offsetSeconds = 0;
};

}  // namespace engine
