/*
 * Animates one spin at a time: SpinWheel fixes its start, end and duration, Update moves the angle
 * by a timer, and Complete waits a moment before it reports the stop. The optional spinning is set
 * from the start until that wait is over, and this is what turns away a second spin.
 */
#include "boosters/wheel/wheel_spinner.h"

#include "engine/engine.h"

namespace boosters {

void WheelSpinner::Describe(Archive& archive) {
    archive.Field("circleTime", circleTime);
    archive.Field("completeDelay", completeDelay);
    archive.Field("circleCount", circleCount);
    archive.Field("speedCurve", speedCurve);
}

void WheelSpinner::OnLoad() {
    wheelRoot = Find("wheelRoot");
}

void WheelSpinner::SpinWheel(int sectorNumber, bool forGems) {
    if (spinning) return;
    Spin spin;
    // Dropping whole turns leaves the wheel looking the same: 1935 degrees becomes 135, and the
    // next spin starts from there.
    spin.start = std::fmod(angle, 360.f);
    // An absolute angle, 45 degrees to a sector: five turns and sector 3 give 1935. The start does
    // not shift it.
    spin.finish = static_cast<float>(circleCount) * 360 + static_cast<float>(sectorNumber) * 45;
    // The minimum keeps Update from dividing by zero when circleTime is 0.
    spin.total = std::max(0.01f, circleTime * spin.finish / 360);
    spin.timer = spin.total;
    spin.forGems = forGems;
    spinning = spin;
}

void WheelSpinner::Update() {
    if (!spinning || spinning->stopped) return;
    Spin& spin = *spinning;
    // A curve that falls to nothing would never let the wheel stop.
    const float speed = std::max(0.05f, speedCurve.Evaluate(1 - spin.timer / spin.total));
    spin.timer -= DeltaTime() * speed;
    // The clamp lands the wheel exactly on finish when the last frame overshoots the timer.
    const float done = std::clamp(1 - spin.timer / spin.total, 0.f, 1.f);
    SetAngle(spin.start + (spin.finish - spin.start) * done);
    if (spin.timer > 0) return;
    spin.stopped = true;
    tasks.Run(Complete(spin.forGems));
}

Task<> WheelSpinner::Complete(bool forGems) {
    co_await tasks.Delay(completeDelay);
    // Cleared before the event, so a listener can start the next spin at once.
    spinning.reset();
    OnSpinComplete(forGems);
}

void WheelSpinner::SetAngle(float degrees) {
    angle = degrees;
    wheelRoot->SetLocalRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)));
}

}  // namespace boosters
