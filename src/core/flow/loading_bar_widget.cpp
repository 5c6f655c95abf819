/*
 * Animates a graphic's fill amount, killing the running tween before each change so that two never
 * compete for it.
 */
#include "core/flow/loading_bar_widget.h"

#include "engine/assets/archive.h"
#include "engine/tween/animate.h"
#include "engine/ui/graphics/graphic.h"

namespace core {

void LoadingBarWidget::Describe(Archive& archive) {
    archive.Field("fillingAnimationDuration", fillingAnimationDuration);
}

void LoadingBarWidget::OnLoad() {
    loadingFillImage = Find<Graphic>("fill");
}

void LoadingBarWidget::UpdateProgress(float fillAmount) {
    tween::Kill(*loadingFillImage);
    tween::Fill(*loadingFillImage, fillAmount, fillingAnimationDuration).SetEase(Ease::InCubic).OnComplete([=, this] {
        // Checked when the tween completes, not when it is asked for; a target of 0.9 ends without
        // the event.
        if (fillAmount >= 1) OnProgressBarFilled();
    });
}

void LoadingBarWidget::ResetProgress() {
    // A tween left running would overwrite the zero.
    tween::Kill(*loadingFillImage);
    loadingFillImage->fillAmount = 0;
}

}  // namespace core
