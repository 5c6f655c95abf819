/*
 * Holds the authored prizes, works out which of them fill the wheel's sectors, and draws one
 * sector by weight. The remote text is parsed into sectorIds on Construct and again on each
 * update, while GetPrizes resolves those ids afresh on every call. The pointers it returns lead
 * into allPrizes, so they last only as long as that vector is left alone.
 */
#include "boosters/wheel/wheel_prizes.h"

#include "engine/base/log.h"
#include "engine/math/random.h"

namespace boosters {

void WheelPrizeConfig::Describe(Archive& archive) {
    archive.Field("type", type);
    archive.Field("prizeId", prizeId);
    archive.Field("prizeDescription", prizeDescription);
    archive.Field("prizeValue", prizeValue);
    archive.Field("wheelIcon", wheelIcon);
    archive.Field("prizeIcon", prizeIcon);
    archive.Field("prizeIconSmall", prizeIconSmall);
    archive.Field("prizeWeight", prizeWeight);
}

void WheelPrizeDatabase::Describe(Archive& archive) {
    BasicRemoteConfig::Describe(archive);
    archive.Field("allPrizes", allPrizes);
    archive.Remote("wheelPrizes", wheelPrizes, "Wheel_Prizes");
}

void WheelPrizeDatabase::Construct(RemoteConfigSource& source) {
    log = &source.log;
    BasicRemoteConfig::Construct(source);
    // Parses the text held now, without waiting for an update to arrive.
    OnUpdatedCalled();
}

void WheelPrizeDatabase::OnUpdatedCalled() {
    ParseRemoteJson("Wheel_Prizes", wheelPrizes, sectorIds);
}

WheelPrizeConfig* WheelPrizeDatabase::GetPrizeById(std::string_view id) {
    const auto found =
        std::find_if(allPrizes.begin(), allPrizes.end(), [&](const auto& prize) { return prize.prizeId == id; });
    return found == allPrizes.end() ? nullptr : &*found;
}

std::vector<WheelPrizeConfig*> WheelPrizeDatabase::GetPrizes() {
    std::vector<WheelPrizeConfig*> sectors;
    // With no prizes the result is empty instead of eight entries, which also keeps the modulo
    // below from dividing by zero.
    if (allPrizes.empty()) return sectors;
    const std::vector<std::string>& ids = sectorIds.value;
    // A short list is only logged, and ids past the eighth are ignored.
    if (ids.size() < SECTOR_COUNT && log) log->Warning("Wheel_Prizes names {} of {} sectors", ids.size(), SECTOR_COUNT);
    for (std::size_t i = 0; i < SECTOR_COUNT; ++i) {
        WheelPrizeConfig* prize = i < ids.size() ? GetPrizeById(ids[i]) : nullptr;
        if (!prize) {
            if (i < ids.size() && log) log->Warning("Wheel_Prizes names no prize \"{}\"", ids[i]);
            // Compares addresses, and only with the sectors filled so far, so a prize named
            // further down the list can be taken here and then appear twice. With three prizes and
            // no ids, the sectors run 0, 1, 2, 0, 1, 2, 0, 1.
            const auto unused = std::find_if(allPrizes.begin(), allPrizes.end(), [&](WheelPrizeConfig& each) {
                return std::find(sectors.begin(), sectors.end(), &each) == sectors.end();
            });
            // Fewer prizes than sectors: they come round again.
            prize = unused != allPrizes.end() ? &*unused : &allPrizes[i % allPrizes.size()];
        }
        sectors.push_back(prize);
    }
    return sectors;
}

// Indices in payable refer to sectors, so the result can be used on the full list even when some
// prizes were passed over.
int DrawSector(const std::vector<WheelPrizeConfig*>& sectors, Random& random,
               const std::function<bool(const WheelPrizeConfig&)>& canPay) {
    std::vector<int> payable;
    int total = 0;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        if (!canPay(*sectors[i])) continue;
        payable.push_back(static_cast<int>(i));
        // Negative weights count as 0 here and in the second loop; both must agree, or the roll
        // would not match the running sum.
        total += std::max(0, sectors[i]->prizeWeight);
    }
    if (payable.empty()) return -1;
    if (total <= 0) return payable[static_cast<std::size_t>(random.Range(0, static_cast<int>(payable.size())))];

    const int roll = random.Range(0, total);
    int sum = 0;
    for (const int i : payable) {
        sum += std::max(0, sectors[static_cast<std::size_t>(i)]->prizeWeight);
        // Strictly greater, so that weight 0 cannot win. Weights 10, 0 and 30 give rolls 0 to 39:
        // 0 to 9 pick the first sector, 10 to 39 the third.
        if (sum > roll) return i;
    }
    return payable.back();
}

}  // namespace boosters
