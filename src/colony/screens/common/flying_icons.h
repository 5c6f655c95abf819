#pragma once

#include "colony/fwd.h"
#include "engine/scene/component.h"

namespace colony {

/// Bursts copies of an icon out of one node and sends them to another, as a reward that flies to its counter.
class FlyingIcons : public Component {
public:
    void Describe(Archive& archive) override;

    /// Ends when the last has arrived.
    Task<> Fly(int count, const Node* from, const Node* to);

private:
    std::string iconTemplate;
    /// How far the burst reaches.
    float spread = 220;
    /// Seconds for the burst, for the flight, and from the first start to the last.
    float burstTime = 0.25f;
    float flightTime = 0.4f;
    float stagger = 0.3f;
};

}  // namespace colony
