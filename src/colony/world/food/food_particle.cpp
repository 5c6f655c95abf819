/*
 * Moves one piece of food through its life by changing its layer, parent and flags, and raises an
 * event at each step for whoever keeps count. In play the order is SelectParticle, Take,
 * CollectParticle. SetCollected goes straight to the end and raises only OnFoodTaken.
 */
#include "colony/world/food/food_particle.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/animate.h"

namespace colony {

void FoodParticle::OnLoad() {
    Node& node = GetNode();
    node.layer = GetEngine().layers.IndexOf("FoodParticle");
    node.SetLocalPosition(piece.position);
    node.AddComponent<MeshRenderer>(piece.mesh, GetEngine().assets.Get<Material>("materials/food"));
    node.AddComponent<Collider>(piece.mesh, true);
}

void FoodParticle::LeaveFoodLayer() {
    GetNode().layer = GetEngine().layers.IndexOf("SelectedFoodParticle");
    GetNode().Get<Collider>().SetEnabled(false);  // Nothing looks for it there, and it is about to move.
}

void FoodParticle::SelectParticle() {
    isSelected = true;
    LeaveFoodLayer();
    OnFoodSelected(*this);
}

void FoodParticle::Take(Node& carrier, float seconds) {
    GetNode().SetParent(carrier);
    tween::LocalMove(GetNode(), {}, seconds);
    // Dividing by the carrier's world scale cancels what the piece inherits from its new parent: a
    // carry scale of 0.5 under a carrier of scale 2 needs a local 0.25.
    tween::Scale(GetNode(), Vec3(piece.CarryScale()) / carrier.WorldScale(), seconds);
    OnFoodTaken(*this);
}

void FoodParticle::CollectParticle(Vec3 homePos, const Curve& curve) {
    isCollected = true;
    tween::Kill(GetNode(), true);
    OnFoodCollected(*this);
    // The flight keeps a bare pointer to the curve, which must therefore outlive it.
    // OnFoodCollected comes first, so a listener can take the piece off its carrier before the
    // flight moves it.
    tasks.Run(FlyHome(homePos - axis::Up, &curve));
}

Task<> FoodParticle::FlyHome(Vec3 end, const Curve* curve) {
    constexpr float FlightSeconds = 0.5f;
    const Vec3 start = GetNode().Position();
    for (float remaining = FlightSeconds; remaining > 0;) {
        remaining -= DeltaTime();
        const float t = 1 - remaining / FlightSeconds;
        GetNode().SetPosition(Lerp(start, end, t) + axis::Up * curve->Evaluate(t));
        co_await tasks.NextFrame();
    }
    GetNode().Destroy();
}

void FoodParticle::SetCollected() {
    isCollected = true;
    LeaveFoodLayer();
    SetActive(false);
    OnFoodTaken(*this);
}

}  // namespace colony
