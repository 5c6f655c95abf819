#pragma once

#include <functional>

#include "engine/nav/nav_mesh.h"
#include "support/fixtures.h"

class dtCrowd;

/// A benchmark is a test that measures. A time is only ever compared with another from the same run.
namespace bench {

using namespace tests;

/// The time this thread has spent running: another program that takes the processor away does not count.
double ThreadSeconds();

/// Prints the figure beside its bar, and fails the run if it is above.
void ExpectAtMost(std::string_view what, double figure, double bar);
void ExpectAtLeast(std::string_view what, double figure, double bar);

/// The median time of each action over this many calls, in seconds of this thread's processor time. They take turns,
/// so a busy machine slows them alike.
std::vector<double> SecondsPerCall(int calls, const std::vector<std::function<void()>>& actions);
double SecondsPerCall(int calls, const std::function<void()>& action);

/// How often this thread calls `new` or Detour's allocator meanwhile.
std::size_t AllocationsDuring(const std::function<void()>& action);

/// The yardstick for moving many things: DetourCrowd alone, with its default avoidance on.
class BareCrowd {
public:
    BareCrowd(std::shared_ptr<NavMesh> mesh, int capacity, float radius, float speed);
    ~BareCrowd();

    void Add(Vec3 from, Vec3 to);
    void Update(float seconds);

private:
    std::shared_ptr<NavMesh> mesh;
    std::unique_ptr<dtCrowd> crowd;
    float radius;
    float speed;
};

}  // namespace bench
