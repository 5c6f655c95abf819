/*
 * Draws the battle's small controls and passes their clicks and endings on as events. Each control
 * finds its child nodes by name in OnLoad and keeps pointers to them, so the calls that draw need
 * OnLoad to have run. DelayedButton and TimerBar also run over time, and both stop what is running
 * before they start again. The bars keep their last state in fields and redraw from it.
 */
#include "battle/widgets/battle_controls.h"

#include "engine/assets/archive.h"
#include "engine/tween/animate.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"

namespace battle {

void AdsButton::Describe(Archive& archive) {
    archive.Field("unlockSprite", unlockSprite);
    archive.Field("lockSprite", lockSprite);
}

void AdsButton::OnLoad() {
    button = &GetNode().Get<Button>();
    buttonImage = Find<Image>("icon");
    subscriptions += button->OnClick.Subscribe([this] { onClick(); });
}

// Changes the picture only. Whether the button can be pressed is set apart from it, through
// SetInteractable.
void AdsButton::SetButtonAvailableState(bool isAvailable) {
    buttonImage->SetSprite(isAvailable ? unlockSprite : lockSprite);
}

bool AdsButton::Interactable() const {
    return button->interactable;
}

void AdsButton::SetInteractable(bool interactable) {
    button->interactable = interactable;
}

void DelayedButton::Describe(Archive& archive) {
    archive.Field("enableDelay", enableDelay);
}

void DelayedButton::OnLoad() {
    subscriptions += GetNode().Get<Button>().OnClick.Subscribe([this] { onClick(); });
}

// Hides the button and brings it back after the delay. A second call during the wait starts the
// delay anew, because DisableButton cancels the first.
void DelayedButton::Show() {
    DisableButton();
    // A component's tasks go on while its node is hidden.
    showing = tasks.Run(ShowLater());
}

Task<> DelayedButton::ShowLater() {
    co_await tasks.Delay(enableDelay);
    EnableButton();
}

void DelayedButton::DisableButton() {
    // Without this, a wait still running would bring the button back after it was hidden.
    showing.Cancel();
    SetActive(false);
}

void DelayedButton::EnableButton() {
    SetActive(true);
}

void HealthBar::OnLoad() {
    hpImage = Find<Graphic>("fill");
    activePowerText = Find<Text>("label");
    // Draws the default value, so the bar shows no leftover from the layout before the first
    // UpdateBar.
    Draw();
}

void HealthBar::UpdateBar(HealthBarUIData data, bool /*animated*/) {
    barValue = data;
    Draw();
}

void HealthBar::Draw() {
    const float ratio = barValue.NormalizedValue().ToFraction();
    // Only the fill is clamped; the label shows the count as it is, even when the ratio is above
    // 1.
    hpImage->fillAmount = std::clamp(ratio, 0.0f, 1.0f);
    // A remainder of a ten-thousandth or less reads as "0", so a bar that looks empty shows no
    // tiny number.
    activePowerText->SetText(ratio > 0.0001f ? barValue.activeCount.ToLine() : "0");
}

void ProgressStep::Describe(Archive& archive) {
    archive.Field("futureSprite", futureSprite);
    archive.Field("activeSprite", activeSprite);
    archive.Field("passedSprite", passedSprite);
}

void ProgressStep::OnLoad() {
    targetImage = Find<Image>("image");
}

// An empty name hides the image, so a state without a picture shows nothing.
void ProgressStep::Show(const std::string& sprite) {
    targetImage->GetNode().SetActive(!sprite.empty());
    if (!sprite.empty()) targetImage->SetSprite(sprite);
}

void ProgressBar::Describe(Archive& archive) {
    archive.Field("minorStep", minorStep);
    archive.Field("majorStep", majorStep);
    archive.Field("separation", separation);
    archive.Field("activeIndex", activeIndex);
}

void ProgressBar::OnLoad() {
    root = Find("root");
}

void ProgressBar::CreateBar(const std::vector<ProgressStepTypes>& types) {
    // An empty list leaves the present bar standing; it does not clear it.
    if (types.empty()) return;
    for (ProgressStep* step : activeSteps) step->GetNode().DestroyNow();
    for (const Handle<Node>& piece : activeSeparators) {
        // A separator may already be gone, so its handle is tested before use.
        if (piece) piece->DestroyNow();
    }
    activeSteps.clear();
    activeSeparators.clear();
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::string& key = types[i] == ProgressStepTypes::Major ? majorStep : minorStep;
        activeSteps.push_back(&root->Instantiate<ProgressStep>(key, true));
        // Separators stand only between steps: three steps get two.
        if (i + 1 < types.size()) activeSeparators.emplace_back(root->Instantiate(separation, true));
    }
    // New pieces have no state yet, so they are marked at once, starting from activeIndex.
    SetActiveIndex(activeIndex);
}

void ProgressBar::SetActiveIndex(int index) {
    if (activeSteps.empty()) return;
    const auto last = static_cast<int>(activeSteps.size()) - 1;
    // An index out of range lands on the nearest end: with 5 steps, 7 becomes 4, giving four
    // passed steps and the last one active.
    index = std::clamp(index, 0, last);
    for (int i = 0; i < index; ++i) activeSteps[i]->SetPassedStep();
    activeSteps[index]->SetActiveStep();
    for (int i = last; i > index; --i) activeSteps[i]->SetFutureStep();
}

void TimerBar::Describe(Archive& archive) {
    archive.Field("timerValue", timerValue);
}

void TimerBar::OnLoad() {
    timerText = Find<Text>("label");
    timerAnimated = &timerText->GetNode();
    timerFillImage = Find<Graphic>("fill");
}

void TimerBar::ResetTimer() {
    countdown.Kill();
    // Set before drawing, because SetTimerValue only ever lowers this number; a smaller one from
    // the last run would stay on the label.
    activeInt = timerValue;
    SetTimerValue(1);
}

// Starts from the present fill, so it also resumes a stopped timer. With timerValue 10 and a fill
// of 0.5, the count goes on from 5 and the tween's duration is 5, which keeps the speed the same.
void TimerBar::ActivateTimer() {
    const float fill = timerFillImage->fillAmount;
    activeInt = static_cast<int>(fill * static_cast<float>(timerValue));
    countdown.Kill();
    countdown = tween::Fill(*timerFillImage, 0, fill * static_cast<float>(timerValue))
                    .SetEase(Ease::Linear)
                    .OnUpdate([this] { SetTimerValue(timerFillImage->fillAmount); })
                    .OnComplete([this] { onComplete(); });
}

// The fill stays where it is, so ActivateTimer can go on from there.
void TimerBar::DeactivateTimer() {
    countdown.Kill();
    onStop();
}

void TimerBar::SetTimerValue(float value01) {
    timerFillImage->fillAmount = value01;
    // Cut down, not rounded: with timerValue 10, a fill of 0.99 already shows 9.
    const int whole = static_cast<int>(static_cast<float>(timerValue) * value01);
    // Called on every tween update, but the label jumps only when the whole number drops.
    if (whole < activeInt) {
        // The jump before is ended first, so that two never scale the label at once.
        tween::Kill(*timerAnimated, true);
        tween::PunchScale(*timerAnimated, Vec3(0.25f), 0.3f, 4);
        activeInt = whole;
    }
    timerText->SetText(fmt::format("{}", activeInt));
}

}  // namespace battle
