#pragma once

#include "core/fwd.h"
#include "engine/di/roles.h"

namespace core {

/// The types of the haptics package, in its order; the game plays selection, success, failure and light impact.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

/// Plays haptics while the player's switch, which is kept in the preferences, is on. One for the project.
class VibrationController : public IInitializable {
public:
    VibrationController(Preferences& preferences, IDevice& device) : preferences(preferences), device(device) {}

    void Initialize() override;
    bool IsVibrationEnabled() const { return isVibrationEnabled; }
    void SetVibrationEnabled(bool enabled);
    void PlayVibration(HapticType hapticType, bool isEnabledOnAndroid = true);

private:
    Preferences& preferences;
    IDevice& device;
    bool isVibrationEnabled = false;
};

}  // namespace core
