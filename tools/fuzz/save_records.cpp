/*
 * Lists the game's save records as a table of plain function pointers, so that a caller can
 * create, read and write a record without knowing its type. A template makes each entry, and the
 * table's order decides which record a fuzzer input reaches. The saves fuzzer creates a record,
 * reads text into it and writes it out through one entry, then does the same with a second record
 * and compares the texts.
 */
#include "battle/flow/battle_currency_progress_model.h"
#include "battle/flow/battle_levels.h"
#include "battle/powerups/battle_booster_models.h"
#include "battle/upgrades/player_upgrade_progress_model.h"
#include "battle/widgets/battle_hud_widgets.h"
#include "boosters/boosters/booster_save_data.h"
#include "boosters/skins/chest/ant_with_chest_bonus_model.h"
#include "boosters/skins/skins_data.h"
#include "boosters/wheel/wheel_window_model.h"
#include "colony/economy/experience_model.h"
#include "colony/economy/grow_ant_model.h"
#include "colony/economy/level_upgrades.h"
#include "colony/economy/welcome_back_models.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/screens/welcome_back/welcome_back_controller.h"
#include "colony/tutorials/tutor_save_data.h"
#include "colony/world/locations/world_save_data.h"
#include "core/audio/game_audio_controller.h"
#include "core/flow/game_clock.h"
#include "core/profile/profile_records.h"
#include "fuzz/readers.h"
#include "services/ads/ads_data.h"
#include "services/analytics/analytics_data.h"
#include "services/remote_config/rate_us_remote_config.h"
#include "services/support/language_manager.h"
#include "shop/offers/all_offer_controller.h"
#include "shop/offers/offer_models.h"
#include "shop/purchase/purchase_controller.h"
#include "shop/purchase/rewarded_stage_manager.h"
#include "shop/purchase/sale_manager.h"
#include "shop/window/gems_for_ads.h"

namespace fuzz {

namespace {

// Makes the entry for one record type, which must derive from `core::SaveRecord` and have a
// default constructor. The lambdas capture nothing, as only such lambdas convert to function
// pointers. The casts back to `T` are unchecked, so a record may be passed only to the `read` and
// `write` of the entry whose `create` made it.
template <class T>
SaveRecordType TypeOf() {
    return {
        Unqualified(TypeName<T>()),
        []() -> std::unique_ptr<core::SaveRecord> { return std::make_unique<T>(); },
        [](core::SaveRecord& record, std::string_view text) {
            // The parsed JSON is a temporary that lives until the end of this statement, so the
            // `Object` call must stay in the same expression. If parsing throws, the record has
            // not been touched yet.
            Archive(Archive::Mode::ReadSave, *ParseJson(text))
                .Object(static_cast<T&>(record), TypeName<T>(), Archive::ModuleOf<T>());
        },
        [](core::SaveRecord& record) {
            const JsonPtr json = NewJson();
            // Uses the same type name and module as the reading above, so that both sides agree on
            // how the record is laid out.
            Archive(Archive::Mode::WriteSave, *json)
                .Object(static_cast<T&>(record), TypeName<T>(), Archive::ModuleOf<T>());
            return ToText(*json);
        },
    };
}

}  // namespace

/// Every record that the game keeps. The inputs of the saves fuzzer choose one by its place here, so a new record goes
/// at the end.
std::span<const SaveRecordType> SaveRecordTypes() {
    // Built once, at the first call, and kept from then on, so the returned span stays valid. The
    // fuzzer takes an input's first byte modulo the number of entries: with these 50, byte 60
    // gives place 10, `TutorSaveData`. A record added at the end leaves bytes below 50 where they
    // were, but larger ones wrap differently: with 51 entries, byte 60 gives place 9.
    static const SaveRecordType types[] = {
        TypeOf<core::UserData>(),
        TypeOf<core::UserInventory>(),
        TypeOf<core::UserStats>(),
        TypeOf<core::GameAudioSaveData>(),
        TypeOf<services::AdsData>(),
        TypeOf<services::AnalyticsData>(),
        TypeOf<services::UaAnalyticsData>(),
        TypeOf<services::UpgradesAnalyticsData>(),
        TypeOf<services::LanguageSaveable>(),
        TypeOf<services::RateUsData>(),
        TypeOf<colony::TutorSaveData>(),
        TypeOf<colony::GrowTutorSaveData>(),
        TypeOf<colony::WorldSaveData>(),
        TypeOf<colony::ResourceContainer>(),
        TypeOf<colony::WelcomeBackData>(),
        TypeOf<colony::BattleWelcomeBackData>(),
        TypeOf<colony::ComeBackData>(),
        TypeOf<colony::BattleComeBackData>(),
        TypeOf<colony::TapFoodModel::FoodSaveData>(),
        TypeOf<colony::AntPowerSaveData>(),
        TypeOf<colony::RefillSpeedSaveData>(),
        TypeOf<colony::RefillLimitSaveData>(),
        TypeOf<colony::ExperienceSaveData>(),
        TypeOf<colony::AntGrowSaveData>(),
        TypeOf<boosters::SkinsData>(),
        TypeOf<boosters::WheelSaveData>(),
        TypeOf<boosters::AntWithChestBonusData>(),
        TypeOf<boosters::AllBoosterSaveData>(),
        TypeOf<boosters::AutoClickBoosterData>(),
        TypeOf<boosters::BonusFoodBoosterData>(),
        TypeOf<boosters::BonusGemsBoosterData>(),
        TypeOf<boosters::FullRefillBoosterData>(),
        TypeOf<boosters::FreeGrowBoosterData>(),
        TypeOf<boosters::AntSpeedBoosterData>(),
        TypeOf<boosters::AntPowerBoosterData>(),
        TypeOf<boosters::FreeUpgradeBoosterData>(),
        TypeOf<battle::BattleLevelProgressData>(),
        TypeOf<battle::BattleCurrencyProgressData>(),
        TypeOf<battle::BattleStrengthBoosterData>(),
        TypeOf<battle::BattleFreeUpgradeBoosterData>(),
        TypeOf<battle::PlayerUpgradeProgressData>(),
        TypeOf<shop::AllOfferSaveData>(),
        TypeOf<shop::StarterPackData>(),
        TypeOf<shop::SaleOfferData>(),
        TypeOf<shop::DiscountData>(),
        TypeOf<shop::PurchasesSaveData>(),
        TypeOf<shop::RewardedData>(),
        TypeOf<battle::BattleRoadmapData>(),
        TypeOf<shop::GemsForAdsData>(),
        TypeOf<core::GameClockData>(),
    };
    return types;
}

}  // namespace fuzz
