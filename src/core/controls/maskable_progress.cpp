/*
 * Sets one rectangle to a fraction of another's width and writes that fraction as text, once
 * OnLoad has found the nodes.
 */
#include "core/controls/maskable_progress.h"

#include "core/numbers/number_format.h"
#include "engine/ui/graphics/text.h"

namespace core {

void MaskableProgress::OnLoad() {
    original = Find<RectTransform>("original");
    filler = Find<RectTransform>("filler");
    ScoreLabel = Find<Text>("scoreLabel");
}

void MaskableProgress::DrawProgress(float percentage) {
    // Layout runs first so that the size read next is current.
    original->ForceLayout();
    // At 0.25, an original of 200 by 20 gives a filler of 50 by 20.
    filler->sizeDelta = original->Size() * Vec2(percentage, 1);
    DrawLabel(FormatNumber(Clamp01(percentage) * 100, "0.#") + "%");
}

void MaskableProgress::DrawLabel(std::string label) {
    ScoreLabel->SetText(std::move(label));
}

}  // namespace core
