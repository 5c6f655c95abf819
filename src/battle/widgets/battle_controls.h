#pragma once

#include "battle/fwd.h"
#include "core/numbers/super_number.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace battle {

/// A button that shows by its icon whether its rewarded video is there. It answers either way; `SetInteractable`
/// decides that. Its node holds the `Button`; "icon" is the image that changes.
class AdsButton : public Component {
public:
    void Describe(Archive& archive) override;

    void SetButtonAvailableState(bool isAvailable);
    bool Interactable() const;
    void SetInteractable(bool interactable);

    Event<> onClick;

protected:
    void OnLoad() override;

private:
    Button* button = nullptr;
    Image* buttonImage = nullptr;
    std::string unlockSprite;
    std::string lockSprite;
};

/// A button that appears only a while after it is shown, so that a hasty tap cannot hit it.
class DelayedButton : public Component {
public:
    void Describe(Archive& archive) override;

    void Show();
    void Hide() { DisableButton(); }
    void DisableButton();
    void EnableButton();

    Event<> onClick;

protected:
    void OnLoad() override;

private:
    Task<> ShowLater();

    float enableDelay = 2;
    TaskHandle showing;
};

/// What a health bar shows: the hit points left of all there were.
struct HealthBarUIData {
    SuperNumber activeCount;
    SuperNumber maxCount;

    SuperNumber NormalizedValue() const { return activeCount / maxCount; }
};

/// An army's health: a "fill" that empties and the hit points left as "label".
class HealthBar : public Component {
public:
    /// The flag is for the caller's sake; the bar is drawn at once either way.
    void UpdateBar(HealthBarUIData data, bool animated);

protected:
    void OnLoad() override;

private:
    void Draw();

    Graphic* hpImage = nullptr;
    Text* activePowerText = nullptr;
    HealthBarUIData barValue;
};

enum class ProgressStepTypes { Minor = 0, Major = 1 };

/// One step of a `ProgressBar`: an image with a sprite for each of its three states. A state without a sprite hides it.
class ProgressStep : public Component {
public:
    void Describe(Archive& archive) override;

    void SetFutureStep() { Show(futureSprite); }
    void SetActiveStep() { Show(activeSprite); }
    void SetPassedStep() { Show(passedSprite); }

protected:
    void OnLoad() override;

private:
    void Show(const std::string& sprite);

    Image* targetImage = nullptr;
    std::string futureSprite;
    std::string activeSprite;
    std::string passedSprite;
};

/// A row of steps with a piece between each two, built from templates: the steps before the active one are passed,
/// those after it to come.
class ProgressBar : public Component {
public:
    void Describe(Archive& archive) override;

    /// An empty list leaves the bar as it was.
    void CreateBar(const std::vector<ProgressStepTypes>& types);
    void UpdateBar(int step) { SetActiveIndex(step); }
    /// Clamped to the steps there are.
    void SetActiveIndex(int index);

    const std::vector<ProgressStep*>& Steps() const { return activeSteps; }
    const std::vector<Handle<Node>>& Separators() const { return activeSeparators; }

protected:
    void OnLoad() override;

private:
    Node* root = nullptr;
    std::string minorStep;
    std::string majorStep;
    std::string separation;
    int activeIndex = 0;
    std::vector<ProgressStep*> activeSteps;
    std::vector<Handle<Node>> activeSeparators;
};

/// A countdown drawn as a "fill" and the whole seconds left as "label", which bounces each time it drops.
class TimerBar : public Component {
public:
    void Describe(Archive& archive) override;

    /// Full, and still.
    void ResetTimer();
    /// Counts down from where the fill stands, and raises `onComplete` at zero.
    void ActivateTimer();
    /// Stops where it stands, without completing, and raises `onStop`.
    void DeactivateTimer();
    void SetTimerValue(float value01);

    Event<> onComplete;
    Event<> onStop;

protected:
    void OnLoad() override;

private:
    int timerValue = 5;
    Text* timerText = nullptr;
    Node* timerAnimated = nullptr;
    Graphic* timerFillImage = nullptr;
    int activeInt = 0;
    Tween countdown;
};

}  // namespace battle
