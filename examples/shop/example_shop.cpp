/*
 * Runs a small shop on the library's shop framework. The composing function registers the
 * components and binds a pretended video reward and two unlock services; the screen then connects
 * the buttons to the shop view and the profile. A top-up only changes the profile, whose wallet
 * event redraws both amounts. The reward manager and the screen meet in one event, raised true
 * when a video starts and false when it ends, which shows and hides the video node.
 */
#include "examples/shop/example_shop.h"

#include "core/profile/base_user_profile_model.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"
#include "examples/example_program.h"
#include "library/shop_framework/shop_installers.h"
#include "library/shop_framework/shop_model.h"
#include "library/shop_framework/shop_view.h"

namespace examples {

namespace {

/// The inventory record of a good: its id only.
struct OwnedGood : IInventoryItem {
    explicit OwnedGood(std::string id) : id(std::move(id)) {}
    std::string InventoryId() const override { return id; }
    std::string id;
};

}  // namespace

// Only the inventory id crosses over: the cost and the lock of the good play no part in what the
// player comes to own.
std::unique_ptr<IInventoryItem> WalletUnlockService::ConvertGoodToInventory(const IShopItem& item) {
    return std::make_unique<OwnedGood>(item.InventoryId());
}

std::unique_ptr<IInventoryItem> VideoUnlockService::ConvertGoodToInventory(const IShopItem& item) {
    return std::make_unique<OwnedGood>(item.InventoryId());
}

void ExampleRewardManager::GetReward(UnlockCallback callback) {
    tasks.Run(Play(std::move(callback)));
}

// Takes the callback by value, so that the coroutine holds it over the delay, when the caller's
// own variable may be gone.
Task<> ExampleRewardManager::Play(UnlockCallback callback) {
    OnPlaying(true);
    co_await tasks.Delay(VideoSeconds);
    // Comes before the callback, so that the video is already hidden when the reward is given.
    OnPlaying(false);
    callback(true);
}

void ExampleShopScreen::Construct(BaseUserProfileModel& profileModel, ExampleRewardManager& rewards,
                                  const ShopConfiguration& configuration) {
    profile = &profileModel;
    WearFreeGoods(configuration);
    // The two handlers read coins, keys and video only when an event arrives, so OnLoad must have
    // filled them by then.
    subscriptions += profile->OnWalletUpdated.Subscribe([this] { DrawWallet(); });
    subscriptions += rewards.OnPlaying.Subscribe([this](bool playing) { video->SetActive(playing); });
}

void ExampleShopScreen::OnLoad() {
    shop = Find<ShopView>("shop");
    coins = Find<Text>("wallet/coins/amount");
    keys = Find<Text>("wallet/keys/amount");
    video = GetNode().GetScene().Root().Find("video");
    subscriptions += Find<Button>("tabs/emblem")->OnClick.Subscribe([this] { SelectTab("emblem"); });
    subscriptions += Find<Button>("tabs/badge")->OnClick.Subscribe([this] { SelectTab("badge"); });
    subscriptions += Find<Button>("unlockButton")->OnClick.Subscribe([this] { shop->OnUnlockClicked(); });
    subscriptions += Find<Button>("videoButton")->OnClick.Subscribe([this] { shop->OnUnlockRandomWithReward(); });
    subscriptions +=
        Find<Button>("topUp/coins")->OnClick.Subscribe([this] { profile->TryUpdateWallet(Currencies::COINS, 100); });
    subscriptions +=
        Find<Button>("topUp/keys")->OnClick.Subscribe([this] { profile->TryUpdateWallet(Currencies::KEYS, 1); });
}

void ExampleShopScreen::Start() {
    shop->Show();
    SelectTab(shop->ShopInventoryCategory());
    DrawWallet();
}

void ExampleShopScreen::WearFreeGoods(const ShopConfiguration& configuration) const {
    for (const ShopInventory& category : configuration.Inventories) {
        // A category with something other than the default equipped keeps the player's choice, so
        // a later start changes nothing there.
        if (profile->GetEquippedItemId(category.CategoryId()) != BaseUserProfileModel::DEFAULT_ITEM_ID) continue;
        const auto& goods = category.Inventory();
        // Takes the first match in list order: of a locked good at 0, an open one at 50 and an
        // open one at 0, the third.
        const auto free = std::find_if(goods.begin(), goods.end(),
                                       [](const ShopGoodData& good) { return !good.IsLocked() && good.Cost() == 0; });
        if (free == goods.end()) continue;
        // A good that is owned but not worn is equipped without adding a second one.
        if (!profile->HasItem(free->InventoryId())) profile->AddItem(free->InventoryId(), 1);
        profile->EquipItem(category.CategoryId(), free->InventoryId());
    }
}

void ExampleShopScreen::DrawWallet() const {
    // The cast cuts off any fraction, so 12.9 would read 12.
    coins->SetText(std::to_string(static_cast<int>(profile->GetCurrencyCount(Currencies::COINS))));
    keys->SetText(std::to_string(static_cast<int>(profile->GetCurrencyCount(Currencies::KEYS))));
}

void ExampleShopScreen::SelectTab(const std::string& category) const {
    shop->OnInventoryCategorySelected(category);
    // With "badge" the badge tab turns amber and the emblem tab grey. A category outside this list
    // leaves both grey, so a new tab needs its name here too.
    for (const char* tab : {"emblem", "badge"})
        Find<Panel>(fmt::format("tabs/{}", tab))->SetColor(tab == category ? "amber" : "grey");
}

void ComposeShopExample(Engine& game) {
    const auto registerComponents = [](ComponentRegistry& registry) {
        library::shop::RegisterComponents(registry);
        registry.Add<ExampleShopScreen>();
    };
    ComposeExample(game, registerComponents,
                   {"Shop", "scenes/library/shop", {}, [](Container& container, Scene& scene) {
                        ShopSettingsInstaller().InstallBindings(container, scene);
                        ShopDependencyInstaller().InstallBindings(container, scene);
                        container.Bind<ExampleRewardManager>().As<IRewardManager>();
                        // Asked in this order: a reward good, then anything with a cost.
                        container.Bind<VideoUnlockService>().As<IUnlockService>();
                        container.Bind<WalletUnlockService>().As<IUnlockService>();
                    }});
}

}  // namespace examples
