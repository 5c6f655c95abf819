/*
 * Writes the price line of an upgrade and describes the cost settings that upgrades share.
 */
#include "colony/economy/base_upgrade.h"

#include "engine/text/localization.h"

namespace colony {

std::string BaseUpgrade::CostUI() const {
    return IsFree() ? localization->Translate("FREE_3") : currentCost.ToLine("0.#");
}

void BaseUpgrade::DescribeCost(Archive& archive, std::string_view prefix) {
    BasicRemoteConfig::Describe(archive);
    // With the prefix "GrowAnt" the remote key of this setting is "GrowAnt_baseCostValue".
    Setting(archive, prefix, "baseCostValue", baseCostValue);
    Setting(archive, prefix, "baseCostNotation", baseCostNotation, SuperNumber::IsKnownNotation);
    Setting(archive, prefix, "costMultiplier", costMultiplier, RemoteRange::Positive());
}

}  // namespace colony
