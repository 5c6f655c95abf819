/*
 * Offers the chest's cards for a rewarded video or for gems, and passes the player's answer to the
 * chest model. The view only displays values and raises two events; the controller fills it anew
 * on each ShowWindow and runs each answer as a coroutine. One busy flag is shared by taking and
 * refusing, so a single answer is handled at a time. A successful payment asks for the result
 * window, closes this one and then has the chest give its cards, in that order.
 */
#include "boosters/skins/cards/buy_cards_window.h"

#include "boosters/skins/cards/get_cards_window.h"
#include "boosters/skins/chest/ant_with_chest_bonus_model.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/screens/common/screen_flow.h"
#include "core/saves/data_container.h"
#include "core/windows/window_commands.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"

namespace boosters {

void BuyCardsWindowView::OnLoad() {
    gemsCountText = Find<Text>("gems/amount");
    gemCostText = Find<Text>("acceptGemsButton/price");
    gemsCardsText = Find<Text>("acceptGemsButton/label");
    adsCardsText = Find<Text>("acceptAdsButton/label");
    closeButton = Find("closeButton");
    acceptButtonImage = Find<Panel>("acceptAdsButton");
    skinName = Find<Text>("skinName");
    cards = GetNode().GetAllInChildren<SkinCardView>();
    // std::ref makes the button call this very event and not a copy of it, so handlers that the
    // controller subscribes later are still reached.
    subscriptions += Find<Button>("closeButton")->OnClick.Subscribe(std::ref(OnCloseClick));
    // The flag names the way of paying: false for gems, true for a video. Both buttons share one
    // event.
    subscriptions += Find<Button>("acceptGemsButton")->OnClick.Subscribe([this] { OnActivateForAds(false); });
    subscriptions += Find<Button>("acceptAdsButton")->OnClick.Subscribe([this] { OnActivateForAds(true); });
}

// Forgets the card shown, so nothing of this offer is left when the window is used for another
// skin.
void BuyCardsWindowView::OnDisable() {
    if (card) card->SetActive(false);
    card = nullptr;
}

void BuyCardsWindowView::SetParameters(SuperNumber gemCost, float delay) {
    gemCostText->SetText(gemCost.ToLine("0.#"));
    closeButton->SetActive(false);
    closeDelay.Cancel();  // The pause is counted from the latest opening.
    closeDelay = tasks.Run(ShowCloseButton(delay));
}

Task<> BuyCardsWindowView::ShowCloseButton(float delay) {
    // Cuts the delay down to whole milliseconds: 2.3456 becomes 2.345.
    co_await GetEngine().scheduler.DelayUnscaled(std::floor(delay * 1000) / 1000);
    closeButton->SetActive(true);
}

void BuyCardsWindowView::SetCardData(AntSkin skin, FrameColor frameColor, int cardsCount, int cardsToUnlockCount) {
    // The window may have shown another skin before, so all the cards are hidden before one is
    // picked.
    for (SkinCardView* each : cards) each->SetActive(false);
    const auto found = std::find_if(cards.begin(), cards.end(), [&](auto* each) { return each->Skin() == skin; });
    card = found == cards.end() ? nullptr : *found;
    // A skin without a card in this window shows none, and the rest of the offer still works.
    if (!card) return;
    card->SetFrameColor(frameColor);
    card->SetCardsCount(cardsCount, cardsToUnlockCount);
    card->SetLocked();
    card->SetActive(true);
}

void BuyCardsWindowView::SetSkinName(const std::string& term) {
    skinName->SetTerm(term);
}

void BuyCardsWindowView::SetCardsForAds(int count) {
    adsCardsText->SetParameter("v", std::to_string(count));
}

void BuyCardsWindowView::SetCardsForGems(int count) {
    gemsCardsText->SetParameter("v", std::to_string(count));
}

// Changes the colour only. Taps still arrive, which is why TryGetCards checks for a video itself.
void BuyCardsWindowView::SetButtonLock(bool isLocked) {
    acceptButtonImage->SetColor(isLocked ? "grey" : "green");
}

void BuyCardsWindowView::UpdateGemCount(SuperNumber count) {
    gemsCountText->SetText(count.ToLine("0.#"));
}

BuyCardsWindowController::BuyCardsWindowController(ScreenFlow& flow, ShowModalWindowCommandProvider& showModal,
                                                   GameAnalytics& analytics, GameResourceProvider& resources,
                                                   SkinsModel& skins, AntWithChestBonusModel& chest,
                                                   CustomAdsService& ads, DataContainer& dataContainer)
    : flow(&flow),
      showModal(&showModal),
      analytics(&analytics),
      resources(&resources),
      skins(&skins),
      chest(&chest),
      ads(&ads) {
    // Kept as a pointer to the live save data, so each opening reads the progress of that moment.
    data = &dataContainer.GetData<SkinsData>();
}

void BuyCardsWindowController::DoInitialize() {
    subscriptions += View().OnActivateForAds.Subscribe([this](bool forAds) { tasks.Run(TryGetCards(forAds)); });
    subscriptions += View().OnCloseClick.Subscribe([this] { tasks.Run(Reject()); });
    // The event reports availability and the view wants a lock, hence the negation. It keeps the
    // colour right when a video loads or expires while the window is open.
    subscriptions += ads->RewardedVideoAvailabilityChanged.Subscribe(
        [this](bool isAvailable) { View().SetButtonLock(!isAvailable); });
    subscriptions += resources->ResourceUpdated.Subscribe([this](GameResource changed) {
        // The event comes for other resources too, and their values must not land in the gem
        // counter.
        if (changed.Type == ResourceType::gem) View().UpdateGemCount(changed.Value);
    });
}

Task<> BuyCardsWindowController::ShowWindow() {
    // Also back from the mini-shop, which hid it: the offer opens again, its close button after the same pause.
    View().UpdateGemCount(resources->GetResourceValue(ResourceType::gem));
    const AntSkin skin = chest->Skin();
    const SkinsModel::SkinSettings& entry = skins->SettingsOf(skin);
    const SkinProgress* progress = data->SkinsProgress.Find(skin);
    View().SetParameters(SuperNumber(static_cast<float>(chest->GemsPrice())), chest->NoThanksDelay());
    // A skin with no saved progress yet counts as 0 cards, for example 0 of 10.
    View().SetCardData(skin, entry.Frame, progress ? progress->GetTotalCards() : 0, entry.CardsToUnlock);
    View().SetSkinName(entry.NameTerm());
    View().SetCardsForAds(chest->CardsForAds());
    View().SetCardsForGems(chest->CardsForGems());
    View().SetButtonLock(!ads->IsRewardedAvailable());
    analytics->PopUp(PopUpStates::show, Placements::BuyCardsWindow, PopUpAcceptTypes::rewarded);
    // Comes last, so the window is already filled with this offer when the base class shows it.
    co_await BaseWindowController::ShowWindow();
}

// The claim lives as long as the coroutine, through the video or the payment. Each early return,
// such as a closed video or a refused payment, releases it, and the player can choose again.
Task<> BuyCardsWindowController::TryGetCards(bool forAds) {
    const auto claim = busy.TryEnter();
    if (!claim) co_return;
    if (forAds) {
        if (!ads->IsRewardedAvailable()) co_return;
        analytics->PopUp(PopUpStates::accept, Placements::BuyCardsWindow, PopUpAcceptTypes::rewarded);
        if (!co_await ads->ShowRewardedAsync(Placements::BuyCardsWindow)) co_return;
    } else {
        // The price is read from the chest again in the same way as ShowWindow reads it, so the
        // sum charged comes from the model and not from the text on the button.
        const SuperNumber price(static_cast<float>(chest->GemsPrice()));
        // Gems are subtracted only after this says yes; a no ends the attempt with nothing
        // charged.
        if (!co_await flow->CanPayGems(price)) co_return;
        analytics->PopUp(PopUpStates::accept, Placements::BuyCardsWindow, PopUpAcceptTypes::gems);
        resources->SubtractResource(ResourceType::gem, price);
    }
    OnGotCards(forAds);
}

void BuyCardsWindowController::OnGotCards(bool forAds) {
    // Asked for while this window is in front, the result takes its place.
    tasks.Run(showModal->Create().Execute<GetCardsWindowController>(*this));
    tasks.Run(Close());
    // Has to follow the request for the result window, which listens to the chest's OnGetCards
    // only from its own ShowWindow on. The count matches the way of paying, as shown on the two
    // buttons.
    chest->GetCards(forAds, forAds ? chest->CardsForAds() : chest->CardsForGems());
}

Task<> BuyCardsWindowController::Reject() {
    // Not while a video or a payment is under way.
    const auto claim = busy.TryEnter();
    if (!claim) co_return;
    // The chest hears of the refusal before the window goes, and the claim is held until the
    // closing ends, so further taps on the close button do nothing.
    chest->Reject();
    co_await Close();
    analytics->PopUp(PopUpStates::skip, Placements::BuyCardsWindow, PopUpAcceptTypes::rewarded);
}

}  // namespace boosters
