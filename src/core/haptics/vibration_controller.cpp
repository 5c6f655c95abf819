/*
 * Caches the player's vibration switch and lets a haptic through to the device only while it is
 * on; until Initialize has read it, nothing plays.
 */
#include "core/haptics/vibration_controller.h"

#include "engine/base/enum_names.h"
#include "engine/host/preferences.h"

namespace core {

namespace {

constexpr char SwitchKey[] = "isVibrationEnabledKey";

}  // namespace

void VibrationController::Initialize() {
    // With nothing stored the switch is on.
    isVibrationEnabled = preferences.GetInt(SwitchKey, 1) == 1;
}

void VibrationController::SetVibrationEnabled(bool enabled) {
    isVibrationEnabled = enabled;
    preferences.SetInt(SwitchKey, enabled ? 1 : 0);
}

void VibrationController::PlayVibration(HapticType hapticType, bool isEnabledOnAndroid) {
    // The device gets the enum member's name, so renaming a member changes what is sent.
    if (isVibrationEnabled && isEnabledOnAndroid && hapticType != HapticType::None)
        device.Vibrate(EnumName(hapticType));
}

}  // namespace core
