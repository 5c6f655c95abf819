/*
 * Writes the economy's figures into the texts and sliders of the home screen's two bars. Each view
 * looks up its children once in OnLoad, and its setters write straight through those pointers, so
 * they may run only after loading. The figures come from the caller on each call; a running level
 * animation is the one thing carried over between calls.
 */
#include "colony/screens/main/main_screen_bars.h"

#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "core/numbers/number_format.h"
#include "engine/tween/animate.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"

namespace colony {

void ResourceBarView::OnLoad() {
    limitText = Find<Text>("limitText");
    refillText = Find<Text>("refillText");
    incomeText = Find<Text>("incomeText");
    foodText = Find<Text>("currency/amount");
    progressBar = Find<Slider>("refillBar");
}

void ResourceBarView::SetResourceBar(const EconomyModelContainer& economy, const GameResourceProvider& resources) {
    const SuperNumber refill = resources.GetResourceValue(ResourceType::refill);
    const SuperNumber limit = economy.RefillLimitModel().Limit();
    limitText->SetParameter("v1", refill.ToLine());
    limitText->SetParameter("v2", limit.ToLine());
    refillText->SetParameter("v", economy.RefillSpeedModel().Speed().ToLine());
    foodText->SetText(resources.GetResourceValue(ResourceType::food).ToLine());
    incomeText->SetParameter("v", economy.AntPowerModel().PowerMultiplied().ToLine());
    // The ratio is taken in SuperNumber and only then becomes a fraction: a refill of 30 with a
    // limit of 120 sets the bar to 0.25.
    progressBar->SetValue((refill / limit).ToFraction());
}

void GrowProgressBarView::Describe(Archive& archive) {
    archive.Field("fillTime", fillTime);
}

void GrowProgressBarView::OnLoad() {
    progress = Find<Text>("growProgress");
    antCountText = Find<Text>("antCount/amount");
    levelText = Find<Text>("levelBar/label");
    progressBar = Find<Slider>("levelBar");
}

void GrowProgressBarView::SetProgress(float fraction) {
    progress->SetText(FormatNumber(fraction * 100, "F0") + "%");
}

void GrowProgressBarView::SetAntCount(int count) {
    antCountText->SetText(std::to_string(count));
}

void GrowProgressBarView::SetLevelProgress(float fill, int level, bool isInstant) {
    // An earlier animation still running would go on moving the bar against the value set below.
    filling.Kill();
    levelText->SetParameter("v", std::to_string(level));
    if (isInstant) return progressBar->SetValue(fill);
    // The distance is divided by fillTime, which makes it a speed: from 0.2 to 0.5 at 0.6 takes
    // half a second.
    filling = tween::Value(*progressBar, fill, std::abs(progressBar->Value() - fill) / fillTime).SetEase(Ease::Linear);
}

}  // namespace colony
