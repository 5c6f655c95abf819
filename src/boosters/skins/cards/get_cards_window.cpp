/*
 * Shows the cards that a draw, a purchase or a chest has given and waits for the player to take
 * them. On opening, the controller subscribes to one source, the skins model or the chest, and the
 * cards arrive later through that event. They are laid out by the view, and the player's tap is
 * reported to the skins model or the chest before the window closes.
 */
#include "boosters/skins/cards/get_cards_window.h"

#include "boosters/skins/chest/ant_with_chest_bonus_model.h"
#include "core/saves/data_container.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/rect_transform.h"

namespace boosters {

void GetCardsWindowView::OnLoad() {
    cards = GetNode().GetAllInChildren<SkinCardView>();
    unlockedText = Find("unlockedText");
    grid = Find<Grid>("cards");
    subscriptions += Find<Button>("getButton")->OnClick.Subscribe(std::ref(OnGetButtonClick));
}

void GetCardsWindowView::SetCardsView(const SkinCards& got, std::span<const SkinsModel::SkinSettings> catalogue,
                                      bool unlocked) {
    unlockedText->SetActive(unlocked);
    // A few cards stand in the middle, more fill rows of three.
    constexpr int MostInARow = 3;
    constexpr float CardWidth = 244;
    const int inRow = std::clamp(static_cast<int>(got.size()), 1, MostInARow);
    grid->columns = inRow;
    // Each column takes a card and a gap, less the gap after the last one. With a spacing of 20,
    // two skins need 2 * 264 - 20 = 508, and five skins are held to three columns, 772 wide. No
    // skins still count as one column.
    grid->GetRect().sizeDelta.x = static_cast<float>(inRow) * (CardWidth + grid->spacing) - grid->spacing;
    // Goes through every card in the window, not just those received, so cards from an earlier
    // opening are hidden again.
    for (SkinCardView* card : cards) {
        const int* count = got.Find(card->Skin());
        const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                        [&](const auto& each) { return each.Skin == card->Skin(); });
        if (entry != catalogue.end()) card->SetFrameColor(entry->Frame);
        card->SetActive(count != nullptr);
        if (card->GetToggle()) card->GetToggle()->SetOn(count != nullptr, false);
        // A skin bought whole comes with no card, and says so.
        if (count) card->SetCardsCount(*count);
        if (unlocked)
            card->SetUnlocked();
        else
            card->SetLocked();
    }
}

GetCardsWindowController::GetCardsWindowController(SkinsModel& skins, AntWithChestBonusModel& chest,
                                                   DataContainer& dataContainer)
    : skins(&skins), chest(&chest) {
    data = &dataContainer.GetData<SkinsData>();
}

void GetCardsWindowController::DoInitialize() {
    subscriptions += View().OnGetButtonClick.Subscribe([this] { tasks.Run(OnGetClick()); });
}

Task<> GetCardsWindowController::ShowWindow() {
    const auto handler = [this](const SkinCards& cards) { OnGetCards(cards); };
    // The source is chosen anew at each opening, and assigning the subscription drops the one held
    // before.
    listening = skins->WindowShowing() ? skins->OnGetCards.Subscribe(handler) : chest->OnGetCards.Subscribe(handler);
    co_await BaseWindowController::ShowWindow();
}

Task<> GetCardsWindowController::HideWindow() {
    // Stops listening before the window hides, so cards given later do not change it on its way
    // out.
    listening.Reset();
    co_await BaseWindowController::HideWindow();
}

void GetCardsWindowController::OnGetCards(const SkinCards& cards) {
    // A draw of no cards has no skin to show.
    if (cards.empty()) return View().SetCardsView(cards, skins->Skins(), false);
    const AntSkin first = cards.begin()->first;
    const SkinProgress* progress = data->SkinsProgress.Find(first);
    const SkinsModel::SkinSettings* entry = skins->FindSettings(first);
    // The first skin decides for the whole window: 10 cards of 10 needed show it unlocked, 9 show
    // it locked. Missing progress or settings count as locked.
    const bool unlocked = progress && entry && progress->GetTotalCards() >= entry->CardsToUnlock;
    View().SetCardsView(cards, skins->Skins(), unlocked);
}

Task<> GetCardsWindowController::OnGetClick() {
    // A second tap while the window is closing must not report the choice twice.
    const auto claim = closing.TryEnter();
    if (!claim) co_return;
    if (skins->WindowShowing())
        skins->SetUserChoose();
    else
        chest->SetUserChoose();
    co_await Close();
}

}  // namespace boosters
