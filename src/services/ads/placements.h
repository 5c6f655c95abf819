#pragma once

/// Names of the places where an ad is shown, which analytics also uses for their popups. Other windows spell out their
/// own. A placement works only if the list of its kind in `GameRemoteConfig` holds it.
namespace services {

namespace Rewarded {
constexpr char Shop[] = "rewarded_shop";
constexpr char ElementCompleted[] = "gems_element_completed";
}  // namespace Rewarded

namespace Interstitial {
constexpr char LevelUp[] = "level_up";
constexpr char ElementCompleted[] = "element_completed";
}  // namespace Interstitial

namespace Placements {
constexpr char BattleModeRevivePopup[] = "battle_revive";
constexpr char BattleModeWinPopup[] = "battle_winresult";
constexpr char BattleModeLosePopup[] = "battle_loseresult";
constexpr char BattleModeFreeSugar[] = "free_sugar";
constexpr char BattleModeFreeUpgrade[] = "battle_free_upgrade";
constexpr char BattleModeBonus[] = "battle_bonus";
constexpr char BattleModeBattleSkip[] = "battle_skip";
constexpr char BattleModeGetExtraAnts[] = "get_extra_ants";
constexpr char BattleModeGetStrength[] = "get_x2_strength";
constexpr char BattleModeWelcomeBack[] = "battle_welcome_back";
constexpr char SkinsWindow[] = "skin_menu";
constexpr char BuyCardsWindow[] = "skin_popup";
constexpr char ShopWindowGemsForAds[] = "gems_for_reward";
constexpr char WheelWindow[] = "wheel";
constexpr char WheelRewardWindow[] = "wheel_multiplication";
constexpr char StarterPack[] = "starter_pack";
constexpr char NoThanks[] = "no_thanks";
constexpr char ScreenChange[] = "screen_swap";
constexpr char UpgradeButton[] = "upgrade_button";
constexpr char WelcomeBack[] = "welcome_back";
}  // namespace Placements

}  // namespace services
