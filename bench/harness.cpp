/*
 * Provides the clock, the verdicts, the allocation counter and the bare crowd that the benchmarks
 * share. It replaces the global operator new and delete of the whole program, so that each
 * allocation through them adds to a counter of the calling thread. AllocationsDuring points Detour
 * at the same counter and reports the difference across an action, while SecondsPerCall reads the
 * thread's processor time around each call.
 */
#include "harness.h"

#include <ctime>

#include <DetourAlloc.h>
#include <DetourCrowd.h>

namespace {

thread_local std::size_t allocations = 0;

void* CountedAllocation(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which operator new would take for a lack of memory, so at least
    // one byte is requested.
    return std::malloc(std::max<std::size_t>(size, 1));
}

}  // namespace

// The standard array and nothrow forms forward here and are counted too.
void* operator new(std::size_t size) {
    if (void* memory = CountedAllocation(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void ExpectAtMost(std::string_view what, double figure, double bar) {
    // A figure equal to the bar passes. A ratio that is not a number compares false and is
    // reported as missed.
    fmt::print("{:<76} {:>8.3g}   at most {:<6g} {}\n", what, figure, bar, figure <= bar ? "ok" : "MISSED");
    EXPECT_LE(figure, bar) << what;
}

void ExpectAtLeast(std::string_view what, double figure, double bar) {
    fmt::print("{:<76} {:>8.3g}   at least {:<5g} {}\n", what, figure, bar, figure >= bar ? "ok" : "MISSED");
    EXPECT_GE(figure, bar) << what;
}

std::vector<double> SecondsPerCall(int calls, const std::vector<std::function<void()>>& actions) {
    // All room for the results is made up front, so that storing them allocates nothing between
    // calls.
    std::vector<std::vector<double>> times(actions.size(), std::vector<double>(calls));
    for (int call = 0; call < calls; ++call) {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const double start = ThreadSeconds();
            actions[i]();
            times[i][call] = ThreadSeconds() - start;
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& each : times) {
        std::sort(each.begin(), each.end());
        // Needs at least one call. Of 21 sorted times this takes index 10, the middle one; of 200
        // it takes index 100, the upper of the two in the middle.
        medians.push_back(each[each.size() / 2]);
    }
    return medians;
}

double SecondsPerCall(int calls, const std::function<void()>& action) {
    return SecondsPerCall(calls, std::vector{action}).front();
}

std::size_t AllocationsDuring(const std::function<void()>& action) {
    // With no free function given, Detour uses its default, free, which matches the malloc in
    // CountedAllocation. The hook stays installed after the call.
    dtAllocSetCustom([](std::size_t size, dtAllocHint) { return CountedAllocation(size); }, nullptr);
    const std::size_t before = allocations;
    action();
    return allocations - before;
}

BareCrowd::BareCrowd(std::shared_ptr<NavMesh> ground, int capacity, float radius, float speed)
    : mesh(std::move(ground)), crowd(std::make_unique<dtCrowd>()), radius(radius), speed(speed) {
    // The crowd keeps a plain pointer to the native mesh; the shared pointer beside it keeps that
    // mesh alive.
    crowd->init(capacity, radius, &mesh->Native());
}

// Defined here because deleting the crowd needs the full dtCrowd, which the header only declares.
BareCrowd::~BareCrowd() = default;

void BareCrowd::Add(Vec3 from, Vec3 to) {
    constexpr float Reach = 100;
    const dtCrowdAgentParams parameters{.radius = radius,
                                        .height = 1,
                                        .maxAcceleration = 40,
                                        .maxSpeed = speed,
                                        .collisionQueryRange = radius * 8,
                                        .pathOptimizationRange = radius * 30,
                                        .updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE};
    // Throws if there is no ground within Reach of either point.
    const NavPoint start = mesh->Nearest(from, Reach).value();
    const NavPoint goal = mesh->Nearest(to, Reach).value();
    const int agent = crowd->addAgent(&start.position.x, &parameters);
    // addAgent returns -1 when there is no free place, and requestMoveTarget refuses that index,
    // so one check covers both.
    if (!crowd->requestMoveTarget(agent, goal.polygon, &goal.position.x)) Fail("The crowd is full");
}

void BareCrowd::Update(float seconds) {
    crowd->update(seconds, nullptr);
}

}  // namespace bench
