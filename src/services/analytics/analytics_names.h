/*
 * Holds the fixed texts from which analytics reports are built: event names, parameter names, a
 * few values, and enumerations whose members can become values. `GameAnalytics` picks an event and
 * pairs parameter names with values, and `CommonParametersProvider` then adds more under names
 * spelled out in its own code. The quoted texts leave the game as written, so editing one changes
 * the reports, while renaming a constant does not. For an enumeration it is the other way round,
 * since the member's identifier is the text.
 */
#pragma once

/// The vocabulary of analytics. Members of the enumerations are sent by their names.
namespace services {

enum class UpgradeTypes { grow_ant = 0, fast_refill = 1, max_limit = 2, food_upgrade = 3, ant_power = 4 };
// Also the key of the sums saved in `UpgradesAnalyticsData`, so a change to the members touches
// saves as well as reports.
enum class BattleModeUpgradeTypes { ants = 0, strength = 1, xp = 2 };
// Chooses the event rather than a value: `GameAnalytics::PopUp` turns each state into an event
// name of its own.
enum class PopUpStates { show = 0, accept = 1, skip = 2 };
// `inapp_noads` also replaces `rewarded` when the player has free rewards, see
// `GameAnalytics::PopUp`.
enum class PopUpAcceptTypes { rewarded = 0, gems = 1, free = 2, inapp_noads = 3, link = 4, inapp = 5 };

namespace Events {
// This event and the next are compared by text in `GetCommonParameters`, which leaves the player's
// progress out of them.
constexpr char Install[] = "bi_install";
constexpr char InstallAso[] = "bi_install_aso";
constexpr char IdfaShow[] = "idfa_show";
constexpr char AbSegment[] = "ab_segment";
constexpr char StartLevel[] = "game_start_level";
constexpr char CompleteLevel[] = "game_complete_level";
constexpr char UpgradeItem[] = "game_upgrade_item";
constexpr char ShopOpen[] = "shop_open";
constexpr char ShopClose[] = "shop_close";
constexpr char LevelUp[] = "game_level_up";
constexpr char AntBorn[] = "game_ant_born";
constexpr char TutorialStep[] = "tutorial_complete_step";
constexpr char MapOpen[] = "tap_to_world_map";
constexpr char UnlockLocation[] = "game_unlock_location";
constexpr char CompleteLocation[] = "game_complete_location";
constexpr char ShowPopup[] = "offer_show_popup";
constexpr char AcceptPopup[] = "offer_accept_popup";
constexpr char SkipPopup[] = "offer_skip_popup";
constexpr char InterstitialStart[] = "ad_interstitial_start";
constexpr char InterstitialShow[] = "ad_interstitial_show";
constexpr char InterstitialFail[] = "ad_interstitial_fail";
constexpr char RewardedStart[] = "ad_rewarded_start";
constexpr char RewardedShow[] = "ad_rewarded_show";
constexpr char RewardedFail[] = "ad_rewarded_fail";
constexpr char BattleOpen[] = "battle_open";
constexpr char BattleClose[] = "battle_close";
constexpr char StartBattle[] = "game_start_battle";
constexpr char CompleteBattle[] = "game_complete_battle";
constexpr char FailBattle[] = "game_fail_battle";
constexpr char SkipBattle[] = "game_skip_battle";
constexpr char UpgradeBattle[] = "game_upgrade_battle";
constexpr char OpenSkin[] = "game_open_skin";
constexpr char LoadingScreen[] = "game_loading_screen";
constexpr char GdprShow[] = "gdpr_show";
constexpr char GdprSaved[] = "gdpr_settings_saved";
}  // namespace Events

namespace Parameters {
constexpr char DeviceId[] = "appsflyer_device_id";
constexpr char StoreAdJson[] = "store_ad_json";
constexpr char IdfaStatus[] = "idfa_status";
constexpr char SegmentName[] = "segment_name";
constexpr char ItemName[] = "item_name";
constexpr char ResourceType[] = "resource_type";
constexpr char CoinMinus[] = "coin_minus";
// Carries the `level` argument of `GameAnalytics::Upgrade`, unchanged.
constexpr char UpgradePercent[] = "prc_upgrade";
constexpr char LevelUpNumber[] = "levelup_number";
constexpr char AntNumber[] = "ant_number";
constexpr char StepName[] = "step_name";
constexpr char LocationId[] = "location_id";
constexpr char PopupName[] = "popup_name";
constexpr char AcceptType[] = "accept_type";
constexpr char Placement[] = "placement";
constexpr char FailReason[] = "fail_reason";
constexpr char Sugar[] = "sugar";
constexpr char SugarMinus[] = "sugar_minus";
// Counted from 1, so the first battle, index 0 in the game, is sent as 1.
constexpr char BattleNumber[] = "battle_number";
constexpr char UpgradeLevel[] = "upgrade_level";
constexpr char TimeSpent[] = "time_spent";
constexpr char Source[] = "source";
constexpr char Advertising[] = "advertising";
constexpr char Analytics[] = "analytics";
}  // namespace Parameters

namespace Values {
constexpr char On[] = "on";
constexpr char Off[] = "off";
constexpr char Popup[] = "popup";
constexpr char Settings[] = "settings";
}  // namespace Values

}  // namespace services
