/*
 * Aims two eye nodes at one point of the world in two stages. Setting a focus or a scale works out
 * a direction for each eye, and `LateUpdate` turns the eyes along them once the post-processor has
 * adjusted them. A moving head does not renew the aim: that takes another setter or
 * `UpdateTargets`. `OnLoad` has to come first, since aiming reads the positions of the nodes it
 * finds.
 */
#include "visual/eyes/eyes_handler.h"

#include "engine/assets/archive.h"

namespace visual {

void BaseEyePostProcessor::Describe(Archive& archive) {
    archive.Field("constraint", constraint);
}

// Works in the head's space, where the rim at depth 1 is a circle of radius tan(constraint), about
// 0.364 for 20 degrees. There (1, 0, 1) lies outside and becomes (0.364, 0, 1), normalized.
Vec3 BaseEyePostProcessor::ClampDirection(Vec3 direction) const {
    const Quat head = handler->Transform().Rotation();
    const Vec3 local = glm::inverse(head) * direction;
    const float spread = std::tan(handler->Constraint() * DegToRad);
    if (local.z > 0 && glm::length(Vec2(local)) < spread * local.z) return direction;
    return head * Normalized(Vec3(Normalized(Vec2(local)) * spread, 1));
}

void EyesHandler::Describe(Archive& archive) {
    std::optional<Vec3> focus;
    archive.Field("headRoot", headName);
    archive.Field("left", leftName);
    archive.Field("right", rightName);
    archive.Field("focusDistance", focusDistance);
    archive.Field("focusScale", focusScale);
    archive.Field("focusPos", focus);
    archive.Field("weight", weight);
    focused = focus.has_value();
    focusPos = focus.value_or(focusPos);
}

void EyesHandler::OnLoad() {
    headRoot = headName.empty() ? &GetNode() : Find(headName);
    left = Find(leftName);
    right = Find(rightName);
    eyePostProcessor = &GetNode().Get<BaseEyePostProcessor>();
    eyePostProcessor->Init(*this);
}

void EyesHandler::Awake() {
    SetFocusTarget(focused ? focusPos : GetEyesPos() + headRoot->Forward() * focusDistance);
}

void EyesHandler::Init(Node& root) {
    headRoot = root;
    ResetTarget();
}

void EyesHandler::ResetTarget() {
    focusScale = 1;
    SetFocusTarget(GetEyesPos() + headRoot->Forward() * focusDistance);
}

void EyesHandler::SetFocusTarget(Vec3 point) {
    focusPos = point;
    focused = true;
    UpdateTargets();
}

void EyesHandler::SetFocusScale(float scale) {
    focusScale = scale;
    UpdateTargets();
}

void EyesHandler::UpdateTargets() {
    // Eyes 0.06 apart aim 0.015 to either side of the focus at scale 1, and 0.03 at scale 2, which
    // is each eye's own offset from the middle.
    const float half = glm::distance(left->Position(), right->Position()) / 4 * focusScale;
    const Vec3 aside = headRoot->Rotation() * axis::Right * half;
    leftFocus = focusPos - aside;
    rightFocus = focusPos + aside;
    leftDir = Normalized(leftFocus - left->Position());
    rightDir = Normalized(rightFocus - right->Position());
    eyesPos = GetEyesPos();
    // Overwrites the authored distance, so `ResetTarget` looks ahead as far as the last focus was.
    focusDistance = glm::distance(focusPos, eyesPos);
}

void EyesHandler::LateUpdate() {
    Turn(*left, leftDir);
    Turn(*right, rightDir);
}

void EyesHandler::Turn(Node& eye, Vec3& direction) const {
    direction = eyePostProcessor->PostProcess(direction);
    eye.SetRotation(LookRotation(Lerp(eye.Forward(), direction, weight), headRoot->Rotation() * axis::Up));
}

}  // namespace visual
