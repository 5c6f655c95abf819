#include "colony/tutorials/tutorial_pointer.h"

#include "engine/tween/animate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"

namespace colony {

namespace {

/// Reference units.
constexpr float HoleMargin = 24;
constexpr float BubbleGap = 40;
constexpr float ScreenMargin = 24;
/// Keeps the tail off the bubble's rounded corners.
constexpr float TailInset = 70;
/// The tail's upper half lies on the bubble's face, and the lower one covers the lip below it.
constexpr float BubbleLip = 12;
/// Covers the bands beside a pillar-boxed screen.
constexpr float FadeOverhang = 400;

/// Keeps `value` between the two, or halfway if there is no room between them.
float Between(float value, float low, float high) {
    return low > high ? (low + high) / 2 : std::clamp(value, low, high);
}

}  // namespace

void TutorialPointer::OnLoad() {
    finger = Find("finger");
    bubble = Find("bubble");
    tail = Find("tail");
    text = Find<Text>("bubble/text");
    fadeBack = Find("fadeBack");
    fadeParts = {Find("fadeBack/top"), Find("fadeBack/bottom"), Find("fadeBack/left"), Find("fadeBack/right")};
    group = &GetNode().Get<CanvasGroup>();
    GetNode().SetActive(false);
}

void TutorialPointer::Point(Node& node, const std::string& term, float fingerAngle, float rise, bool fade) {
    target = Handle<Node>(&node);
    angle = fingerAngle;
    bubbleRise = rise;
    text->SetTerm(term);
    finger->SetLocalRotation(glm::angleAxis(glm::radians(fingerAngle), Vec3(0, 0, 1)));
    fadeBack->SetActive(fade);
    GetNode().SetActive(true);
    // It shows from the next layout on, where the button is.
    bubble->SetActive(false);
    finger->SetActive(false);
    tail->SetActive(false);
    constexpr float Pressed = 0.86f;
    constexpr float TapSeconds = 0.45f;
    tapping.Kill();
    finger->SetLocalScale(1);
    tapping =
        tween::Scale(*finger, Pressed, TapSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);

    // It comes in as a popup does, but quicker, and a tap on the button answers meanwhile.
    constexpr float ComeInSeconds = 0.25f;
    constexpr float SmallBubble = 0.8f;
    group->alpha = 0.01f;
    tween::Fade(*group, 1, ComeInSeconds);
    bubble->SetLocalScale(SmallBubble);
    tween::Scale(*bubble, 1, ComeInSeconds).SetEase(Ease::OutBack);
}

void TutorialPointer::Hide() {
    tapping.Kill();
    tween::Kill(*group, true);
    tween::Kill(*bubble, true);
    target = {};
    GetNode().SetActive(false);
}

void TutorialPointer::LateUpdate() {
    if (!target || !target->TryRect()) return;
    const Rect screen = target->GetRect().ScreenRect();
    const Vec3 a = GetNode().InverseTransformPoint({screen.min, 0});
    const Vec3 b = GetNode().InverseTransformPoint({screen.max, 0});
    const Rect button{glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))};
    const Rect whole = GetNode().GetRect().LocalRect();

    // The tip rests a little short of the middle, so that the hand hides less of the button.
    constexpr float TipShort = 0.2f;
    const float radians = glm::radians(angle);
    const Vec2 pointing{-std::sin(radians), std::cos(radians)};
    finger->SetActive(true);
    finger->GetRect().anchoredPosition = button.Center() - pointing * (TipShort * button.Size().y);

    bubble->SetActive(true);
    tail->SetActive(true);
    const Vec2 size = bubble->GetRect().Size();
    const float halfWidth = size.x / 2;
    const float x =
        Between(button.Center().x, whole.min.x + ScreenMargin + halfWidth, whole.max.x - ScreenMargin - halfWidth);
    const float bottom = button.max.y + BubbleGap + bubbleRise;
    bubble->GetRect().anchoredPosition = {x, bottom + size.y / 2};
    tail->GetRect().anchoredPosition = {
        Between(button.Center().x, x - halfWidth + TailInset, x + halfWidth - TailInset), bottom + BubbleLip};

    if (!fadeBack->IsActiveSelf()) return;
    const Rect hole = button.Grown(HoleMargin);
    const Rect all = whole.Grown(FadeOverhang);
    Place(*fadeParts[0], {{all.min.x, hole.max.y}, all.max});
    Place(*fadeParts[1], {all.min, {all.max.x, hole.min.y}});
    Place(*fadeParts[2], {{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
    Place(*fadeParts[3], {{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}});
}

void TutorialPointer::Place(Node& node, Rect local) const {
    RectTransform& rect = node.GetRect();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f);
    rect.anchoredPosition = local.Center();
    rect.sizeDelta = local.Size();
}

}  // namespace colony
