#pragma once

#include <algorithm>
#include <string>

#include "core/fwd.h"
#include "engine/async/task.h"
#include "engine/base/date_time.h"
#include "engine/base/enum_names.h"
#include "engine/math/math.h"

namespace core {

struct StringConstants {
    static constexpr char OBJECT_POOL_GO[] = "object_pool_go";
};

struct EnumExtension {
    /// The next member in ascending order; the first one after the last, or after a value that is no member.
    template <class T>
    static T Next(T src) {
        static_assert(std::is_enum_v<T>, "Argument is not an Enum");
        const std::vector<T> values = EnumValues<T>();
        const auto current = std::find(values.begin(), values.end(), src);
        return values.end() - current > 1 ? current[1] : values.front();
    }
};

struct DateTimeExtensions {
    /// Whole seconds since 1970, of the reading as it stands.
    static std::int64_t ToUnixTime(DateTime dateTime);
    static DateTime FromUnixTime(std::int64_t seconds);
    /// Ticks of 100 ns since the year 1, as some records keep their times.
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static std::int64_t ToTicks(DateTime dateTime);
    static DateTime FromTicks(std::int64_t ticks);
    /// Whole days and the sign are dropped.
    static std::string ToHhMmSs(std::int64_t seconds);
    /// A wait of `waitSeconds` kept as the time it ends, read by the game's clock, which never runs back. Only a record
    /// saved by an older build, which read the device's clock, can end more than a whole wait after `now`: it comes
    /// back to `now` plus the wait, so that no wait outlasts its own length.
    static DateTime ClampWaitEnd(DateTime end, DateTime now, double waitSeconds);
    /// The same for a wait kept as the time it began: a start after `now` becomes `now`.
    static DateTime ClampWaitStart(DateTime start, DateTime now) { return ClampWaitEnd(start, now, 0); }
    /// The same for a start kept in ticks.
    static std::int64_t ClampWaitStartTicks(std::int64_t start, DateTime now) { return std::min(start, ToTicks(now)); }
};

struct SceneObjectExtensions {
    /// Plays the state of this name, and waits for its clip's length multiplied by the animator's speed.
    static Task<> PlayAwaitable(Animator* animator, std::string clipName);
    static void SetActive(Node& node, bool active);
    /// The position of the content that brings one of its children to the origin of the view.
    static Vec2 FitIntoView(ScrollView& scroll, RectTransform& child);
    static void SetParentWithResetPosition(Node& node, Node& parent);
};

struct ActivationExtensions {
    /// Shows or hides the node of a component. `Component::SetActive` is the short way to say it.
    static void SetActive(Component& component, bool value);
};

}  // namespace core
