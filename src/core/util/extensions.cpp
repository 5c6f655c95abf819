#include "core/util/extensions.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/controls/scroll_view.h"

namespace core {

namespace {

constexpr std::int64_t TicksBefore1970 = 621'355'968'000'000'000;

}  // namespace

std::int64_t DateTimeExtensions::ToUnixTime(DateTime dateTime) {
    // Every reading from the year 1 to 9999 fits, whole seconds towards 1970.
    return static_cast<std::int64_t>(dateTime.UnixSeconds());
}

DateTime DateTimeExtensions::FromUnixTime(std::int64_t seconds) {
    return DateTime::FromUnixSeconds(static_cast<double>(seconds), DateTime::Kind::Unspecified);
}

std::int64_t DateTimeExtensions::ToTicks(DateTime dateTime) {
    return TicksBefore1970 + std::llround(dateTime.UnixSeconds() * 1e6) * 10;
}

DateTime DateTimeExtensions::FromTicks(std::int64_t ticks) {
    // A tick count that no clock reads, from an edited file, must not overflow on the way.
    const std::int64_t since1970 = std::max(ticks, std::numeric_limits<std::int64_t>::min() + TicksBefore1970);
    return DateTime::FromUnixSeconds(static_cast<double>(since1970 - TicksBefore1970) /
                                     static_cast<double>(TicksPerSecond));
}

std::string DateTimeExtensions::ToHhMmSs(std::int64_t seconds) {
    // The smallest value has no opposite.
    const std::int64_t span = seconds < 0 ? -std::max(seconds, -std::numeric_limits<std::int64_t>::max()) : seconds;
    return fmt::format("{:02}:{:02}:{:02}", span / 3600 % 24, span / 60 % 60, span % 60);
}

DateTime DateTimeExtensions::ClampWaitEnd(DateTime end, DateTime now, double waitSeconds) {
    return std::min(end, now.AddSeconds(waitSeconds));
}

Task<> SceneObjectExtensions::PlayAwaitable(Animator* animator, std::string clipName) {
    animator->Play(clipName);
    const std::optional<float> length = animator->ClipLength(clipName);
    if (!length) Fail("Not found clip : {} in animator : {}", clipName, animator->GetNode().name);
    co_await animator->GetEngine().scheduler.Delay(std::trunc(*length * animator->speed * 1000) / 1000.0);
}

void SceneObjectExtensions::SetActive(Node& node, bool active) {
    node.SetActive(active);
}

Vec2 SceneObjectExtensions::FitIntoView(ScrollView& scroll, RectTransform& child) {
    // A scroll view is its own viewport, which therefore stands at its origin.
    scroll.GetRect().ForceLayout();
    return -Vec2(child.GetNode().LocalPosition());
}

void SceneObjectExtensions::SetParentWithResetPosition(Node& node, Node& parent) {
    node.SetParent(parent, false);
    node.SetLocalRotation({});
    node.SetLocalPosition({});
    node.SetLocalScale(1);
}

void ActivationExtensions::SetActive(Component& component, bool value) {
    component.SetActive(value);
}

}  // namespace core
