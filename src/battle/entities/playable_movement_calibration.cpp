/*
 * Lets a single unit be walked about by hand. Each update moves the marker under a held pointer,
 * steers the unit to it and spawns a replacement when space goes down. The camera and marker are
 * found by name on load, and Construct must supply the templates before the first spawn.
 */
#include "battle/entities/playable_movement_calibration.h"

#include "battle/entities/playable_entity.h"
#include "battle/entities/playable_spawn_service.h"
#include "engine/assets/archive.h"
#include "engine/engine.h"
#include "engine/render/camera.h"

namespace battle {

void PlayableMovementCalibration::Describe(Archive& archive) {
    archive.Field("gameCamera", cameraName);
    archive.Field("mask", maskNames);
    archive.Field("point", pointName);
    archive.Field("spawnType", spawnType);
}

void PlayableMovementCalibration::OnLoad() {
    Node& root = GetNode().Topmost();
    gameCamera = root.Find<engine::Camera>(cameraName);
    point = root.Find(pointName);
}

void PlayableMovementCalibration::Construct(PlayableTemplateContainer& templates) {
    templateContainer = &templates;
}

void PlayableMovementCalibration::Start() {
    mask = GetEngine().layers.Mask(maskNames);
}

void PlayableMovementCalibration::Update() {
    const Input& input = GetEngine().input;
    if (input.IsPointerHeld()) {
        const Ray ray = gameCamera->ScreenPointToRay(input.PointerPosition());
        // A ray that hits nothing in the mask leaves the marker where it was.
        if (const auto hit = GetEngine().physics.Raycast(ray, Physics::NoLimit, mask)) point->SetPosition(hit->point);
    }
    // Repeated every frame even when the marker rests, because Move also feeds the current
    // velocity to the walk clip.
    if (entity) entity->PlayableMovement().Move(point->Position());
    const bool space = input.IsKeyHeld("Space");
    // Acts only on the frame the key goes down, so holding it spawns one unit.
    if (space && !spaceHeld) SpawnAtPoint();
    spaceHeld = space;
}

void PlayableMovementCalibration::SpawnAtPoint() {
    const std::string key = PlayableEntityKeys::TypeToString(spawnType);
    const std::string* templateKey = templateContainer->Playables().Find(key);
    // Checked before the old unit is destroyed, so a missing template leaves that one in place.
    if (!templateKey) Fail("No template for \"{}\"", key);
    if (entity) entity->GetNode().Destroy();
    PlayableEntity& unit = GetNode().Instantiate<PlayableEntity>(*templateKey, false);
    unit.OnCreated();
    unit.GetNode().SetPosition(point->Position());
    unit.GetNode().SetActive(true);
    // The movement must be loaded before StartMove is asked of it below.
    unit.LoadMovement(PlayableMovementFactory::CreateDefaultMovement(unit));
    entity = unit;
    tasks.Run(unit.PlayableMovement().StartMove());
}

}  // namespace battle
