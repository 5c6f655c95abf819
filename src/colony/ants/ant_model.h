#pragma once

#include "colony/fwd.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace colony {

/// What all ants of the colony share: their pace, and where home is. One for the colony's scene.
class AntModel {
public:
    void Describe(Archive& archive);

    /// A speed bought in the shop and the booster do not stack: the bought one wins.
    float Speed() const {
        return speed * (IsSpeedBought() ? purchaseMultiplier : speedMultiplierBooster) * speedMultiplierSkin;
    }
    float DefaultSpeed() const { return speed; }
    bool IsSpeedBought() const { return purchaseMultiplier > 1; }
    /// Seconds at a piece, and at the nest after a delivery.
    float CollectTime() const { return collectTime; }
    float StayTime() const { return stayTime; }
    /// How high a delivered piece hops on its way into the nest.
    const Curve& CollectCurve() const { return collectCurve; }

    void SetHome(Node& newHome, Node& newRelaxZone);
    Vec3 HomePosition() const { return home->Position(); }
    Node& RelaxZone() const { return *relaxZone; }

    void SetBoosterSpeedMultiplier(float value) { SetFactor(speedMultiplierBooster, value); }
    void SetSkinSpeedMultiplier(float value) { SetFactor(speedMultiplierSkin, value); }
    void SetPurchaseMultiplier(float value) { SetFactor(purchaseMultiplier, value); }

    Event<> OnSpeedChangeAction;

private:
    void SetFactor(float& factor, float value);

    float speed = 1;
    float collectTime = 1;
    float stayTime = 1;
    Curve collectCurve;

    Handle<Node> home;
    Handle<Node> relaxZone;
    float speedMultiplierSkin = 1;
    float speedMultiplierBooster = 1;
    float purchaseMultiplier = 1;
};

}  // namespace colony
