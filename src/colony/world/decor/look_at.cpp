/*
 * Turns a node towards a target each frame, and for a camera also moves it after the target. The
 * target's name is resolved once in LookAt::Start, which CameraFollow inherits.
 */
#include "colony/world/decor/look_at.h"

#include "engine/engine.h"

namespace colony {

void LookAt::Describe(Archive& archive) {
    archive.Field("target", targetName);
}

void LookAt::Start() {
    if (!targetName.empty()) target = Handle<Node>(*GetNode().GetScene().Root().Find(targetName));
}

void LookAt::Update() {
    if (target) GetNode().SetRotation(LookRotation(target->Position() - GetNode().Position()));
}

void CameraFollow::Describe(Archive& archive) {
    LookAt::Describe(archive);
    archive.Field("offset", offset);
    archive.Field("smoothSpeed", smoothSpeed);
}

void CameraFollow::Update() {
    if (!target) return;
    // At a smoothSpeed of 2 and a frame of 0.02 seconds it covers 4% of what remains. Moving comes
    // first, so that the turn is made from the new place.
    GetNode().SetPosition(Lerp(GetNode().Position(), target->Position() + offset, smoothSpeed * DeltaTime()));
    LookAt::Update();
}

}  // namespace colony
