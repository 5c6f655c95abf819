#pragma once

#include "battle/entities/playable_entity_types.h"
#include "battle/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class Camera;
}

namespace battle {

class PlayableTemplateContainer;

/// A tool for trying unit movement: hold the pointer to place the marker on the ground, and the unit under trial walks
/// there; space puts a new unit of `spawnType` at the marker in place of the old one.
class PlayableMovementCalibration : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(PlayableTemplateContainer& templates);

    PlayableEntity* Entity() const { return entity.Get(); }
    /// What space does.
    void SpawnAtPoint();

protected:
    void OnLoad() override;
    void Start() override;

private:
    void Update() override;

    std::string cameraName = "camera";
    std::vector<std::string> maskNames{"Battle"};
    std::string pointName = "point";
    engine::Camera* gameCamera = nullptr;
    LayerMask mask = AllLayers;
    Node* point = nullptr;
    Handle<PlayableEntity> entity;
    PlayableTemplateContainer* templateContainer = nullptr;
    PlayableEntityType spawnType = PlayableEntityType::AntNormal;
    bool spaceHeld = false;
};

}  // namespace battle
