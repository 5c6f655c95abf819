#pragma once

#include "boosters/fwd.h"
#include "core/numbers/super_number.h"
#include "core/shared_enums.h"
#include "services/remote_config/basic_remote_config.h"

namespace boosters {

enum class PrizeType { Food = 0, Gems = 1, Skin = 2, AutoClick = 3, Spin = 4 };

/// One prize of the wheel, as authored.
struct WheelPrizeConfig {
    PrizeType type = PrizeType::Food;
    /// Names it in the remote list of sectors.
    std::string prizeId;
    std::string prizeDescription;
    /// A factor of the dearest upgrade for food; gems; seconds of auto-click; whole spins.
    SuperNumber prizeValue;
    std::string wheelIcon;
    std::string prizeIcon;
    std::string prizeIconSmall;
    /// Its odds in a draw, from 0 to 100.
    int prizeWeight = 0;
    /// Not authored: the skin whose cards a drawn skin prize gives.
    AntSkin AntSkinPrize = AntSkin::Default;

    void Describe(Archive& archive);
};

/// The wheel's prizes, and which of them stand in its eight sectors. Remote configuration may list the sectors anew as
/// `{"value": ["id", ...]}`; a list that cannot be read is logged and the authored one stands.
class WheelPrizeDatabase : public BasicRemoteConfig {
public:
    static constexpr int SECTOR_COUNT = 8;

    void Describe(Archive& archive) override;
    void Construct(RemoteConfigSource& source);

    /// Null for an unknown id.
    WheelPrizeConfig* GetPrizeById(std::string_view id);
    /// The prizes of the eight sectors in order. Where the list is short or names an unknown prize, the first prize
    /// not yet on the wheel fills in.
    std::vector<WheelPrizeConfig*> GetPrizes();

protected:
    void OnUpdatedCalled() override;

private:
    struct WheelRemotePrizeConfig {
        std::vector<std::string> value;
        void Describe(Archive& archive) { archive.Field("value", value); }
    };

    std::vector<WheelPrizeConfig> allPrizes;
    std::string wheelPrizes;
    WheelRemotePrizeConfig sectorIds;
    Log* log = nullptr;
};

/// The sector that a draw by weight picks among those whose prize `canPay`; a prize of weight 0 never wins. With no
/// weight among them, each of them is as likely. -1 when no prize can pay.
int DrawSector(const std::vector<WheelPrizeConfig*>& sectors, Random& random,
               const std::function<bool(const WheelPrizeConfig&)>& canPay);

}  // namespace boosters
