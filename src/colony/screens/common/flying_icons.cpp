/*
 * Spawns copies of an icon at one node, scatters them and tweens them onto another, while the
 * caller waits for a fixed time and not for the tweens themselves.
 */
#include "colony/screens/common/flying_icons.h"

#include "engine/engine.h"
#include "engine/tween/animate.h"

namespace colony {

void FlyingIcons::Describe(Archive& archive) {
    archive.Field("iconTemplate", iconTemplate);
    archive.Field("spread", spread);
    archive.Field("burstTime", burstTime);
    archive.Field("flightTime", flightTime);
    archive.Field("stagger", stagger);
}

Task<> FlyingIcons::Fly(int count, const Node* from, const Node* to) {
    // The two nodes may sit anywhere in the scene, so both positions are brought into this node's
    // local space, which the copies move in.
    const Vec2 start = GetNode().InverseTransformPoint(from->Position());
    const Vec2 end = GetNode().InverseTransformPoint(to->Position());
    Random& random = GetEngine().random;
    for (int i = 0; i < count; ++i) {
        Node& icon = GetNode().Instantiate(iconTemplate);
        RectTransform& rect = icon.GetRect();
        rect.anchoredPosition = start;
        const float angle = glm::radians(random.Range(0.f, 360.f));
        const Vec2 burst = start + Vec2(std::cos(angle), std::sin(angle)) * random.Range(spread / 2, spread);
        // With a count of 3 and the default times the pauses are 0, 0.1 and 0.2 s, so the last
        // copy lands at 0.25 + 0.2 + 0.4 = 0.85 s.
        tween::Sequence(icon)
            .Append(tween::AnchoredMove(rect, burst, burstTime))
            .AppendInterval(stagger * static_cast<float>(i) / static_cast<float>(count))
            .Append(tween::AnchoredMove(rect, end, flightTime).SetEase(Ease::InQuad))
            .OnComplete([&icon] { icon.Destroy(); });
    }
    // Counts the full stagger, 0.95 s by default, so it outlasts the last landing. A count of zero
    // waits as long.
    co_await tasks.Delay(burstTime + stagger + flightTime);
}

}  // namespace colony
