#pragma once

#include "boosters/fwd.h"
#include "engine/scene/component.h"

namespace colony {
class AntView;
}

namespace boosters {

/// The ant that carries a chest across the colony: it walks its path from point to point and says when it has reached
/// the end. On the root of its template, with a `NavAgent` and an `AntView` below.
class AntWithChestController : public Component {
public:
    /// Closer than this, a point counts as reached.
    static constexpr float DistanceDelta = 1.5f;

    /// In the space of its parent.
    void SetPath(std::vector<Vec3> path);
    void SetSpeed(float speed);
    void Pause();
    void Unpause();

    Event<> OnMiss;

protected:
    void OnLoad() override;

private:
    void Update() override;
    Vec3 WorldPoint(std::size_t index) const;

    colony::AntView* antView = nullptr;
    NavAgent* agent = nullptr;
    std::vector<Vec3> points;
    std::size_t currentPointIndex = 0;
    bool launched = false;
    bool finished = false;
};

}  // namespace boosters
