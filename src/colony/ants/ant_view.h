#pragma once

#include "colony/fwd.h"
#include "core/shared_enums.h"
#include "engine/scene/component.h"

namespace colony {

/// The root of a skin's model.
class AntView : public Component {
public:
    void Describe(Archive& archive) override;

    void SetAnimation(Activities activity);
    /// Where a carried piece sits.
    Node& CollectRoot() const { return *collectRoot; }
    /// Where the model stands below its ant.
    Vec3 LocalPosition() const { return localPos; }

protected:
    void OnLoad() override;

private:
    Animator* animator = nullptr;
    Node* collectRoot = nullptr;
    Vec3 localPos;
};

}  // namespace colony
