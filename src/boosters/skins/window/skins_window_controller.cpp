/*
 * Runs the skins window: it fills the view from the saved SkinsData and the SkinsModel, turns the
 * view's events into draws, purchases and skin changes, and keeps the preview and the ad timer up
 * to date. A tap arrives at OnCardClicked, which updates the buttons, applies an unlocked skin and
 * swaps the preview model. A draw goes from TryGetCards to OnGotCards and ends in OnUserChoose,
 * once the model reports the player's choice. The busy flag keeps draws and purchases from
 * overlapping. Subscriptions made in DoInitialize are kept apart from openSubscriptions, which
 * ShowWindow fills and HideWindow clears.
 */
#include "boosters/skins/window/skins_window_controller.h"

#include "boosters/skins/cards/get_cards_window.h"
#include "boosters/skins/i_skin_shop.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/screens/common/screen_flow.h"
#include "colony/world/ant_world_controller.h"
#include "core/flow/game_clock.h"
#include "core/previews/object_to_render_texture_renderer.h"
#include "core/saves/data_container.h"
#include "core/util/extensions.h"
#include "core/windows/window_commands.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"
#include "visual/insects/insect_renderer.h"

namespace boosters {

namespace {

/// A lock is remembered for a week at most.
constexpr double LongestLockSeconds = 604800;
/// The height of the tallest skin that the preview shows whole at its usual size, feelers included.
constexpr float TallestShown = 1.15f;

/// A skin that stands taller than most is shown smaller, so that its head stays in the frame.
float FitScale(const Node& model) {
    const auto* body = model.TryGet<visual::InsectRenderer>();
    if (!body || !body->mesh) return 1;
    // Measures from the model's origin up to the top of the mesh. A height of 2.3 gives 1.15 / 2.3
    // = 0.5, so OnCardClicked scales the model by 1.7 * 0.5 = 0.85; at 1.15 or less the factor
    // stays 1.
    const float height = body->mesh->CalculateBounds().max.y;
    return height > TallestShown ? TallestShown / height : 1;
}

}  // namespace

SkinsWindowController::SkinsWindowController(ScreenFlow& flow, ShowModalWindowCommandProvider& showModal,
                                             ObjectToRenderTextureRendererController& renderer,
                                             AntWorldController& world, GameResourceProvider& resources,
                                             SkinsModel& skins, CustomAdsService& ads, GameClock& clock, Random& random,
                                             Scheduler& scheduler, AntSkinsContainer& antSkinsContainer,
                                             DataContainer& dataContainer, Lazy<ISkinShop> skinShop)
    : flow(&flow),
      showModal(&showModal),
      renderer(&renderer),
      world(&world),
      resources(&resources),
      skins(&skins),
      ads(&ads),
      clock(&clock),
      random(&random),
      scheduler(&scheduler) {
    skinsContainer = &antSkinsContainer;
    data = &dataContainer.GetData<SkinsData>();
    shop = skinShop;
}

void SkinsWindowController::DoInitialize() {
    subscriptions += ads->RewardedVideoAvailabilityChanged.Subscribe(
        [this](bool isAvailable) { View().SetButtonLock(!isAvailable); });
    subscriptions += resources->ResourceUpdated.Subscribe([this](GameResource changed) {
        if (changed.Type == ResourceType::gem) View().UpdateGemCount(changed.Value);
    });
    subscriptions += View().OnTabClick.Subscribe([this](Tab tab) { tasks.Run(OpenScreen(tab)); });
    subscriptions += View().OnAdsButtonClick.Subscribe([this](bool forAds) { tasks.Run(TryGetCards(forAds)); });
    subscriptions += View().OnGemsButtonClick.Subscribe([this](bool forAds) { tasks.Run(TryGetCards(forAds)); });
    subscriptions += View().OnBuyButtonClick.Subscribe([this](AntSkin skin) { tasks.Run(TryBuySkin(skin)); });
    subscriptions += skins->OnUserChoose.Subscribe(
        [this](std::optional<AntSkin> unlocked, bool forAds) { OnUserChoose(unlocked, forAds); });
    subscriptions += skins->OnTimerUpdate.Subscribe([this](float seconds) { View().UpdateTimer(seconds); });
    subscriptions += skins->OnTimerEnd.Subscribe([this] { View().DisableTimer(); });
}

Task<> SkinsWindowController::ShowWindow() {
    // Forgotten so that the SelectCard call below counts as a new choice. Otherwise OnCardClicked
    // would take it for a repeated tap and leave the preview empty, since HideWindow destroyed the
    // model.
    selectedSkin.reset();
    openSubscriptions = {};
    skins->OnShowWindow();
    openSubscriptions += skins->OnTemporarySkinSelected.Subscribe([this](AntSkin skin) { UpdateButtons(skin); });
    openSubscriptions += View().OnCardClicked.Subscribe([this](AntSkin skin) { tasks.Run(OnCardClicked(skin)); });

    // At least 64 pixels a side, so that a view without a size yet still gets a usable render
    // texture.
    const Vec2 size = glm::max(View().ModelViewRect(), Vec2(64));
    renderer->CreateRenderTexture(static_cast<int>(size.x), static_cast<int>(size.y), Placement);
    View().SetModelTexture(renderer->GetRenderTexture(Placement));
    View().UpdateGemCount(resources->GetResourceValue(ResourceType::gem));

    // The order matters: the tabs need the catalogue before they place cards and compare progress
    // with it, and Init must connect the tabs before SelectCard, whose event starts the first
    // preview.
    View().SetCardsSettings(skins->Skins());
    View().Init();
    View().InitCardsPositions();
    View().SetCardsData(data->SkinsProgress);
    View().SetTabsStateWithSkin(data->SelectedSkin);
    View().SelectCard(data->SelectedSkin);

    View().SetButtonsState(skins->HasLockedFreeSkins());
    View().SetCardsForAds(skins->CardsForAds());
    View().SetCardsForGems(skins->CardsForGems(), skins->GemsPrice());
    View().SetBattleLock(flow->IsBattleModUnlocked());
    View().SetButtonLock(!ads->IsRewardedAvailable());
    UpdateTimer();
    co_await BaseWindowController::ShowWindow();
}

Task<> SkinsWindowController::HideWindow() {
    skins->OnHideWindow();
    openSubscriptions = {};
    View().HideModelTexture();
    renderer->Release(Placement);
    UnloadResources();
    co_await BaseWindowController::HideWindow();
}

bool SkinsWindowController::IsUnlocked(AntSkin skin) const {
    // A skin without a progress entry counts as locked.
    const SkinProgress* progress = data->SkinsProgress.Find(skin);
    return progress && !progress->IsLocked();
}

Task<> SkinsWindowController::OnCardClicked(AntSkin skin) {
    const std::optional<AntSkin> previous = std::exchange(selectedSkin, skin);
    UpdateButtons(skin);
    // A repeated tap refreshes the buttons but keeps the model that is already on show.
    if (previous == skin) co_return;

    UnloadResources();
    // The old model is already gone here, so a skin without an asset leaves the preview empty.
    const SkinReference* reference = AntSkinsContainer::Find(skinsContainer->skins, skin);
    if (!reference || reference->assetReference.empty()) co_return;

    // Whatever happens to the load, the player must be able to go on.
    View().DisableCards();
    View().DisableBottomButtons();
    const ScopeExit enable([this] {
        View().EnableCards();
        View().EnableBottomButtons();
    });
    Node& model = renderer->ModelRoot().Instantiate(reference->assetReference);
    previewModel = model;
    model.SetLocalPosition({});
    model.SetLocalScale(PreviewScale * FitScale(model));
    renderer->SetModel(model, Placement);
    renderer->SetModelAngle(DefaultAngle);
    renderer->ShowModels(Placement);
    View().RotateController().SetRotateObject(&model);
    tasks.Run(PlayAnimation(model));
}

// Takes a handle because the model can be destroyed during the delay, when another card is tapped
// or the window closes. The animator belongs to the model, so the handle is tested again before
// the animator is used.
Task<> SkinsWindowController::PlayAnimation(Handle<Node> model) {
    Animator* animator = model ? model->TryGet<Animator>() : nullptr;
    if (!animator) co_return;
    animator->SetTrigger("Walk");
    co_await scheduler->Delay(random->Range(AnimationDelayFrom, AnimationDelayTo) / 1000.0);
    if (!model) co_return;
    animator->ResetTrigger("Walk");
    animator->SetTrigger("Stay");
}

// Does more than its name says: an unlocked skin is also stored as the selected one and put on the
// ants. A locked skin leaves the stored choice alone and gets a buy button if it is paid and a
// shop exists.
void SkinsWindowController::UpdateButtons(AntSkin skin) {
    const SkinsModel::SkinSettings* entry = skins->FindSettings(skin);
    if (entry) View().SetSkinInfo(*entry, IsUnlocked(skin));
    if (IsUnlocked(skin)) {
        data->SelectedSkin = skin;
        skins->OnSkinChanged();
        world->ChangeAntsSkin(skin);
        return View().HideBuyButton();
    }
    // Without a shop no skin is for sale.
    const ISkinShop* seller = shop.TryGet();
    if (entry && entry->IsPaid() && seller)
        View().ShowBuyButton(seller->PriceOf(entry->Product));
    else
        View().HideBuyButton();
}

Task<> SkinsWindowController::TryGetCards(bool forAds) {
    // Empty while another draw or purchase runs. On an early return the claim ends with this
    // coroutine, so a refused video or payment frees the window for the next attempt.
    auto claim = busy.TryEnter();
    // With every free skin won there is nothing for the cards to go to.
    if (!claim || !skins->HasLockedFreeSkins()) co_return;
    if (forAds) {
        if (!ads->IsRewardedAvailable() || !co_await ads->ShowRewardedAsync(Placements::SkinsWindow)) co_return;
    } else if (!co_await flow->PayGems(SuperNumber(static_cast<float>(skins->GemsPrice())))) {
        co_return;
    }
    // Until the player takes the result.
    activation = std::move(claim);
    OnGotCards(forAds);
}

void SkinsWindowController::OnGotCards(bool forAds) {
    tasks.Run(showModal->Create().Execute<GetCardsWindowController>(*this));
    skins->GetCards(forAds);
}

Task<> SkinsWindowController::TryBuySkin(AntSkin skin) {
    const auto claim = busy.TryEnter();
    ISkinShop* seller = shop.TryGet();
    const SkinsModel::SkinSettings* entry = skins->FindSettings(skin);
    // The view sends AntSkin::Default when no card is on, so the skin is checked here and not
    // taken as buyable.
    if (!claim || !seller || !entry || !entry->IsPaid() || IsUnlocked(skin)) co_return;
    View().DisableBottomButtons();
    const ScopeExit enable([this] { View().EnableBottomButtons(); });
    if (!co_await seller->Purchase(entry->Product)) co_return;

    tasks.Run(showModal->Create().Execute<GetCardsWindowController>(*this));
    skins->BuySkin(skin);
    View().HideBuyButton();
}

void SkinsWindowController::OnUserChoose(std::optional<AntSkin> unlockedSkin, bool forAds) {
    // Released before the check below, so that a result taken while the view is inactive does not
    // leave draws blocked.
    activation.reset();
    if (!View().IsActiveAndEnabled()) return;
    if (unlockedSkin) {
        View().SelectCard(*unlockedSkin);
        View().SetButtonsState(skins->HasLockedFreeSkins());
    }
    View().SetCardsData(data->SkinsProgress);
    if (forAds) {
        data->SaveAdsTime(DateTimeExtensions::ToTicks(clock->UtcNow()), skins->AdsCountToStartTimer());
        // Cleared so that UpdateTimer works out the start again from the times just saved.
        data->TimerTime.reset();
    }
    UpdateTimer();
}

void SkinsWindowController::UpdateTimer() {
    const DateTime now = clock->UtcNow();
    // A clock set back must not lock the draws for longer than a lock lasts, at this opening or any later one.
    data->ClampTimes(now);
    // A running lock keeps its stored start; without one, the start comes from the saved ad times.
    const std::int64_t start = data->TimerTime.value_or(data->GetSavedAdsTime(skins->AdsCountToStartTimer()));
    const auto elapsed = static_cast<float>(std::min(now - DateTimeExtensions::FromTicks(start), LongestLockSeconds));
    if (elapsed >= static_cast<float>(skins->AllowedTimeIntervalForAdsInARow())) {
        // A lock that has run out is over, whatever the clock tells later.
        data->TimerTime.reset();
        return View().DisableTimer();
    }

    if (!data->TimerTime) {
        // The start was read before this clear, because it may come from AdsSavedTime. Storing it
        // in TimerTime lets later calls continue the same lock.
        data->AdsSavedTime.clear();
        data->TimerTime = start;
    }
    View().ActivateTimer();
    // With an AdsTimerTime of 3600 and 600 seconds elapsed, 3000 remain.
    skins->ActivateTimer(static_cast<float>(skins->AdsTimerTime()) - elapsed);
}

Task<> SkinsWindowController::OpenScreen(Tab tab) {
    if (tab != Tab::Colony) co_return co_await flow->Navigate(tab);
    co_await flow->ChangeScreen(Tab::Colony);
    if (world->IsPaused()) world->FinishLevel();
}

void SkinsWindowController::UnloadResources() {
    // A flick must not go on turning what is gone.
    View().RotateController().SetRotateObject(nullptr);
    // Runs on closing and before a new preview, so it must accept that no model is loaded.
    if (!previewModel) return;
    previewModel->DestroyNow();
    previewModel = nullptr;
    renderer->ReleaseModels(Placement);
}

}  // namespace boosters
