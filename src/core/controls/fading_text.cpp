/*
 * Animates short texts that rise, drift and fade, reusing a fixed set of labels. The container
 * takes a label from the front of its queue, and the label's completion callback puts it back at
 * the end.
 */
#include "core/controls/fading_text.h"

#include "engine/engine.h"
#include "engine/tween/animate.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace core {

void FadingText::Describe(Archive& archive) {
    archive.Field("doScale", doScale);
    archive.Field("fixedX", fixedX);
    archive.Field("scaleMultiplier", scaleMultiplier);
    archive.Field("deltaX", deltaX);
}

void FadingText::OnLoad() {
    label = Find<Text>("label");
    if (GetNode().TryFind("ico")) ico = Find<Image>("ico");
    // Each flight ends by returning here, so the moves do not add up.
    startPos = GetNode().GetRect().anchoredPosition;
    SetActive(false);
}

void FadingText::DoFade(std::function<void()> onComplete, std::string value, Color defaultColor, float yAnim,
                        float duration) {
    SetActive(true);
    label->SetText(std::move(value));
    label->color = defaultColor;
    // Slow at first, so that it can be read.
    tween::Fade(*label, 0, duration).SetEase(Ease::InCubic);
    if (ico) {
        // The previous flight left the icon faded out, so its color is reset first, as is the
        // scale below.
        ico->color = Color::White();
        tween::Fade(*ico, 0, duration).SetEase(Ease::InCubic);
    }
    GetNode().SetLocalScale(1);
    if (doScale) tween::Scale(GetNode(), scaleMultiplier, duration);

    RectTransform& rect = GetNode().GetRect();
    // Without `fixedX`, a `yAnim` of 150 gives a random drift between -150 and 150.
    const float dx = fixedX ? deltaX : GetEngine().random.Range(-yAnim, yAnim);
    tween::AnchoredMove(rect, rect.anchoredPosition + Vec2(dx, yAnim), duration).OnComplete([this, &rect, onComplete] {
        // The label is hidden and back in place before the callback makes it available for another
        // flight.
        SetActive(false);
        rect.anchoredPosition = startPos;
        onComplete();
    });
}

void FadingTextContainer::Describe(Archive& archive) {
    archive.Field("defaultColor", defaultColor);
    archive.Field("yAnim", yAnim);
    archive.Field("duration", duration);
}

void FadingTextContainer::OnLoad() {
    for (FadingText* label : GetNode().GetAllInChildren<FadingText>()) labelsQueue.push_back(label);
}

void FadingTextContainer::Animate(std::string value) {
    // With three labels, a fourth text sent before the first flight ends is dropped, not delayed.
    if (labelsQueue.empty()) return;
    FadingText* label = labelsQueue.front();
    labelsQueue.pop_front();
    label->DoFade([this, label] { labelsQueue.push_back(label); }, std::move(value), defaultColor, yAnim, duration);
}

}  // namespace core
