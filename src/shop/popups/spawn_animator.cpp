/*
 * Creates a batch of icons and flies them to a common end point, then destroys them. Animate
 * starts two tweens for each icon, one for the path and one for the size, and waits for all of
 * them; `elements` holds the icons so that Dispose can remove them at any moment.
 */
#include "shop/popups/spawn_animator.h"

#include "engine/engine.h"
#include "engine/tween/animate.h"

namespace shop {

void SpawnAnimator::Describe(Archive& archive) {
    archive.Field("targetPoint", targetName);
    archive.Field("flyDuration", flyDuration);
    archive.Field("flyDurationRandom", flyDurationRandom);
}

void SpawnAnimator::OnLoad() {
    targetPoint = GetNode().Parent()->Find(targetName);
}

Task<> SpawnAnimator::Animate(std::string iconTemplate, int count, Vec2 point, std::optional<Vec2> target) {
    Dispose();
    // The argument of value_or is worked out even when a target is passed, so the target node must
    // exist in both cases.
    const Vec2 end = target.value_or(GetNode().InverseTransformPoint(targetPoint->Position()));
    Random& random = GetEngine().random;
    std::vector<Task<>> flights;
    for (int i = 0; i < count; ++i) {
        Node& icon = GetNode().Instantiate(iconTemplate);
        icon.SetAsLastSibling();
        RectTransform& rect = icon.GetRect();
        rect.anchoredPosition = point;
        elements.emplace_back(icon);
        // With the defaults, 2 give or take 0.5, a flight lasts from 1.5 to 2.5 seconds. The
        // random part must stay below the duration to keep the time positive.
        const float time = flyDuration + random.Range(-flyDurationRandom, flyDurationRandom);
        const float drift = random.Range(10.f, 540.f);
        // The sideways drift rises and falls again, so that each icon bows out on its way and still lands.
        Tween flight = GetEngine().tweens.Start(icon, time, [&rect, point, end, drift] {
            return [&rect, point, end, drift](float t) {
                // From (0, 0) to (100, 400) with a drift of 200, halfway is (50, 200) plus 200
                // sideways, so (250, 200). At t = 0 and t = 1 the sine is zero.
                const Vec2 straight = point + (end - point) * t;
                rect.anchoredPosition = glm::round(straight + Vec2(drift * std::sin(t * glm::pi<float>()), 0));
            };
        });
        flights.push_back(flight.SetEase(Ease::InOutQuad).Wait());
        flights.push_back(tween::Scale(icon, 0, time).SetEase(Ease::InQuad).Wait());
    }
    // A destructor does the removal, so the icons also go when the wait is abandoned before the
    // flights end.
    struct Cleanup {
        SpawnAnimator& animator;
        ~Cleanup() { animator.Dispose(); }
    } cleanup{*this};
    co_await WhenAll(std::move(flights));
}

void SpawnAnimator::Dispose() {
    for (const Handle<Node>& each : elements) {
        if (Node* icon = each.Get()) icon->Destroy();
    }
    elements.clear();
}

}  // namespace shop
