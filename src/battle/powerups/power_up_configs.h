#pragma once

#include "battle/entities/playable_entity_types.h"
#include "battle/flow/base_model.h"
#include "battle/fwd.h"

namespace battle {

/// What every power-up's settings have.
struct PowerUpConfig {
    std::string powerUpId;
    int beforeShowDelay = 0;
    int activeTime = 0;

    void Describe(Archive& archive);
};

/// Extra units: how many for an ad and for gems, of which kind, how far apart.
struct AntPowerUpConfig : PowerUpConfig {
    PlayableEntityType spawnType = PlayableEntityType::AntNormal;
    float spawnDelay = 0.1f;
    int adsIncrease = 0;
    int gemIncrease = 0;

    void Describe(Archive& archive);
};

/// Sugar for an ad and for gems.
struct SoftCurrencyPowerUpConfig : PowerUpConfig {
    int adsCount = 0;
    int gemCount = 0;

    void Describe(Archive& archive);
};

/// The army's damage, multiplied for some battles.
struct DamagePowerUpConfig : PowerUpConfig {
    float increaseMultiplier = 1;
    int adsBattleDuration = 0;
    int gemBattleDuration = 0;

    void Describe(Archive& archive);
};

/// Applies a power-up of its settings, for an ad or for gems.
template <class T>
class PowerUpActivator {
public:
    virtual ~PowerUpActivator() = default;
    virtual void Activate(const T& config) = 0;
    virtual void ActivateExtra(const T& config) = 0;
};

/// The three power-ups' settings together. The game composes none of them: its widget drives the activators itself.
class PowerUpConfigModel : public BaseModel {
public:
    void Describe(Archive& archive);

    const AntPowerUpConfig& AntPowerUpConfig() const { return antPowerUpConfig; }
    const DamagePowerUpConfig& DamagePowerUpConfig() const { return damagePowerUpConfig; }
    const SoftCurrencyPowerUpConfig& SoftPowerUpConfig() const { return softPowerUpConfig; }

private:
    battle::AntPowerUpConfig antPowerUpConfig;
    battle::DamagePowerUpConfig damagePowerUpConfig;
    SoftCurrencyPowerUpConfig softPowerUpConfig;
};

}  // namespace battle
