#pragma once

#include "engine/async/task_scope.h"
#include "library/shop_framework/shop_view.h"
#include "library/shop_framework/unlocking.h"

namespace examples {

using namespace library;
using namespace library::shop;

/// A rewarded video of a second and a half, which always plays to its end.
class ExampleRewardManager : public IRewardManager {
public:
    static constexpr double VideoSeconds = 1.5;

    explicit ExampleRewardManager(Scheduler& scheduler) : tasks(scheduler) {}

    bool IsRewardAvailable() const override { return true; }
    void GetReward(UnlockCallback callback) override;

    /// True while a video plays.
    Event<bool> OnPlaying;

private:
    Task<> Play(UnlockCallback callback);

    TaskScope tasks;
};

/// Pays a good's cost from the currency it names: coins or keys.
class WalletUnlockService : public BaseUnlockWithSpendableService<int> {
public:
    using BaseUnlockWithSpendableService::BaseUnlockWithSpendableService;

    std::unique_ptr<IInventoryItem> ConvertGoodToInventory(const IShopItem& item) override;
};

/// Grants a reward good after a video.
class VideoUnlockService : public BaseUnlockWithRewardService {
public:
    using BaseUnlockWithRewardService::BaseUnlockWithRewardService;

    std::unique_ptr<IInventoryItem> ConvertGoodToInventory(const IShopItem& item) override;
};

/// The shop example's screen: the wallet, the category tabs, the shop and its unlock buttons, and a way to top up.
/// A new player starts owning and wearing the free good of each category.
class ExampleShopScreen : public Component {
public:
    void Construct(BaseUserProfileModel& profile, ExampleRewardManager& rewards,
                   const ShopConfiguration& configuration);

protected:
    void OnLoad() override;
    void Start() override;

private:
    void WearFreeGoods(const ShopConfiguration& configuration) const;
    void DrawWallet() const;
    void SelectTab(const std::string& category) const;

    BaseUserProfileModel* profile = nullptr;
    ShopView* shop = nullptr;
    Text* coins = nullptr;
    Text* keys = nullptr;
    Node* video = nullptr;
};

/// The shop example's scene, "scenes/library/shop", with the framework's installers and two unlock services.
void ComposeShopExample(Engine& game);

}  // namespace examples
