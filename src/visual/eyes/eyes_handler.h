#pragma once

#include "engine/scene/component.h"
#include "visual/fwd.h"

namespace visual {

class EyesHandler;

/// Keeps the eyes of the `EyesHandler` on its node within a cone around the head's forward direction.
class BaseEyePostProcessor : public Component {
public:
    void Describe(Archive& archive) override;

    void Init(EyesHandler& eyes) { handler = &eyes; }
    float Constraint() const { return constraint; }
    virtual Vec3 PostProcess(Vec3 eyeDir) { return ClampDirection(OnPostProcess(eyeDir)); }
    virtual Vec3 OnPostProcess(Vec3 eyeDir) { return eyeDir; }
    Vec3 ClampDirection(Vec3 direction) const;

private:
    EyesHandler* handler = nullptr;
    /// From the cone's axis to its rim, in degrees.
    float constraint = 20;
};

/// Turns two eyes towards a point of the world after each frame's updates. The eyes and the head are authored as names
/// below its node; the head is the node itself unless given.
class EyesHandler : public Component {
public:
    void Describe(Archive& archive) override;

    void Init(Node& root);
    /// Looks straight ahead.
    void ResetTarget();
    void SetFocusTarget(Vec3 point);
    /// How far apart the two eyes aim: at 0 they meet in the focus, at 2 they are parallel.
    void SetFocusScale(float scale);
    /// How much of the way to their aim the eyes turn in a frame.
    void SetWeight(float value) { weight = value; }
    void UpdateTargets();
    Vec3 GetEyesPos() const { return (left->Position() + right->Position()) / 2.f; }

    Node& Transform() const { return *headRoot; }
    float FocusDistance() const { return focusDistance; }
    float Constraint() const { return eyePostProcessor->Constraint(); }
    Vec3 EyesPos() const { return eyesPos; }
    Vec3 FocusPos() const { return focusPos; }

protected:
    void OnLoad() override;
    void Awake() override;

private:
    void LateUpdate() override;
    void Turn(Node& eye, Vec3& direction) const;

    std::string headName;
    std::string leftName = "left";
    std::string rightName = "right";
    Handle<Node> headRoot;
    Node* left = nullptr;
    Node* right = nullptr;
    float focusDistance = 1;
    float focusScale = 1;
    BaseEyePostProcessor* eyePostProcessor = nullptr;
    Vec3 eyesPos;
    Vec3 focusPos;
    /// Whether the focus was authored or set; until then the eyes look ahead.
    bool focused = false;
    Vec3 leftFocus;
    Vec3 rightFocus;
    float weight = 1;
    Vec3 leftDir;
    Vec3 rightDir;
};

}  // namespace visual
