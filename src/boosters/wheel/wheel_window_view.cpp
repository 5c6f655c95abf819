/*
 * Draws the wheel window and its result panel, and turns button clicks into events for an outside
 * listener. Each view looks up its child nodes in OnLoad, and the other methods use those pointers
 * unchecked, so they must run after it. SetParameters writes a prize id into each sector it fills,
 * and SpinWheel later searches those ids to tell the spinner where to stop, so the sectors must be
 * filled first. ShowGemButton and ShowTutorial share two flags, from which both work out whether
 * the free spin button shows.
 */
#include "boosters/wheel/wheel_window_view.h"

#include "boosters/wheel/wheel_prize_activator.h"
#include "boosters/wheel/wheel_spinner.h"
#include "boosters/wheel/wheel_window_model.h"
#include "colony/screens/common/claim_buttons_view.h"
#include "core/numbers/number_format.h"
#include "engine/engine.h"
#include "engine/tween/animate.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace boosters {

namespace {

/// Food and gems and spins say how many; a skin card and auto-clicking only what they are.
const char* SectorTerm(PrizeType type) {
    switch (type) {
        case PrizeType::Food:
            return "wheel.sector.food";
        case PrizeType::Gems:
            return "wheel.sector.gems";
        case PrizeType::Skin:
            return "wheel.skinCard";
        case PrizeType::AutoClick:
            return "wheel.sector.autoClick";
        case PrizeType::Spin:
            return "wheel.sector.spin";
    }
    // Reached only by a value outside the cases above, so that the caller still gets a valid term.
    return "wheel.skinCard";
}

}  // namespace

void WheelSectorView::OnLoad() {
    rewardText = Find<Text>("label");
    rewardIcon = Find<Image>("icon");
}

void WheelSectorView::SetPrize(const std::string& term, std::string amount, const std::string& icon, std::string id) {
    rewardText->SetTerm(term);
    rewardText->SetParameter("v", std::move(amount));
    rewardIcon->SetSprite(icon);
    rewardId = std::move(id);
}

void WheelResultWindowView::OnLoad() {
    claim = Find<colony::ClaimButtonsView>("claim");
    rewardIcon = Find<Image>("showcase/icon");
    caption = Find<Text>("caption");
    prizeIcon = Find<Image>("amount/icon");
    prizeValueText = Find<Text>("amount/amount");
    content = Find("content");
    subscriptions += claim->OnClaim.Subscribe([this](colony::ClaimKind kind) { OnClaim(kind); });
}

void WheelResultWindowView::SetPrize(const WheelPrizeConfig& prize, const WheelWindowModel& model, SuperNumber amount,
                                     const SkinsModel::SkinSettings* skin) {
    // A skin prize may come with a null `skin`: the picture then falls back to the prize's own
    // icon, and the caption below to the general hint.
    const bool isSkin = prize.type == PrizeType::Skin;
    // A skin's card shows that skin, by its picture and its name.
    rewardIcon->SetSprite(isSkin && skin ? skin->Art() : prize.prizeIcon);
    // The number stands alone; the caption says what a skin's card or the seconds of auto-tapping are for.
    const bool isAutoClick = prize.type == PrizeType::AutoClick;
    // For food, gems and spins the caption is hidden. It still gets the hint term below, which
    // does no harm while it is inactive.
    caption->SetActive(isSkin || isAutoClick);
    if (isAutoClick)
        caption->SetTerm("wheel.autoClickSeconds");
    else
        caption->SetTerm(isSkin && skin ? skin->NameTerm() : "wheel.skinHint");
    prizeIcon->SetSprite(prize.prizeIconSmall);
    prizeValueText->SetText(amount.ToLine("0.#"));
    // The gem multiplier goes first and the video's second. With 5 for gems and 2 for ads, the
    // buttons read "x5" and "x2".
    claim->SetButtonTexts(fmt::format("x{}", model.GemMultiplier()), fmt::format("x{}", model.AdsMultiplier()),
                          model.MultiplierCost());
    claim->DelayPlainClaim(model.ResultNoThanksDelay());
}

void WheelResultWindowView::SetButtonLock(bool isLocked) {
    claim->SetButtonLock(isLocked);
}

void WheelResultWindowView::Show() {
    SetActive(true);
    // The scale is set back on each call, because an earlier showing leaves it at 1 and the tween
    // would have nothing to grow. OutBack runs a little past 1 before it settles.
    content->SetLocalScale(0.9f);
    tween::Scale(*content, 1, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
}

void WheelOfFortuneWindowView::OnLoad() {
    spinner = Find<WheelSpinner>("wheel");
    resultView = Find<WheelResultWindowView>("result");
    spinTimerGroup = Find("spinTimerGroup");
    timerText = Find<Text>("spinTimerGroup/amount");
    freeSpinButton = Find("freeSpinButton");
    gemSpinButton = Find("gemSpinButton");
    fakeFreeSpinButton = Find("fakeFreeSpinButton");
    tutorial = Find("tutorial");
    closeButton = Find("noThanksButton");
    gemCostText = Find<Text>("gemSpinButton/price");
    freeSpinsText = Find<Text>("spins/amount");
    // The nodes are numbered from "sector0", and the position in `sectors` is the number that the
    // spinner is given, so the order must be kept.
    for (int i = 0; i < WheelPrizeDatabase::SECTOR_COUNT; ++i) {
        sectors.push_back(Find<WheelSectorView>(fmt::format("sector{}", i)));
    }
    subscriptions += closeButton->Get<Button>().OnClick.Subscribe([this] { OnCloseClick(); });
    // Both real spins share one event and differ only in its flag; the tutorial's button has its
    // own.
    subscriptions += freeSpinButton->Get<Button>().OnClick.Subscribe([this] { OnSpinForGems(false); });
    subscriptions += gemSpinButton->Get<Button>().OnClick.Subscribe([this] { OnSpinForGems(true); });
    subscriptions += fakeFreeSpinButton->Get<Button>().OnClick.Subscribe([this] { OnFakeSpin(); });
}

void WheelOfFortuneWindowView::SetParameters(const std::vector<WheelPrizeConfig*>& prizes,
                                             const WheelWindowModel& model, const WheelPrizeActivator& activator) {
    UpdateSpins(model);
    gemCostText->SetText(model.SpinCost().ToLine());
    // The shorter list sets the limit. With 8 sectors and 6 prizes, the last two sectors keep the
    // label and id they had. The pointers in `prizes` must not be null.
    for (std::size_t i = 0; i < sectors.size() && i < prizes.size(); ++i) {
        const WheelPrizeConfig& prize = *prizes[i];
        // The amount is worked out now and stored as text, so it stays the same until
        // SetParameters runs again.
        sectors[i]->SetPrize(SectorTerm(prize.type), activator.Amount(prize).ToLine(), prize.wheelIcon, prize.prizeId);
    }
}

void WheelOfFortuneWindowView::SpinWheel(const WheelPrizeConfig& prize, bool forGems) {
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        // Prizes are matched by id, not by address. With the ids a, b, a, a draw of the third
        // still turns to sector 0. If no sector has the id, no spin starts.
        if (sectors[i]->RewardId() != prize.prizeId) continue;
        spinner->SpinWheel(static_cast<int>(i), forGems);
        return;
    }
}

void WheelOfFortuneWindowView::UpdateSpins(const WheelWindowModel& model) {
    freeSpinsText->SetParameter("v", FormatNumber(model.Spins(), "0"));
}

void WheelOfFortuneWindowView::ShowGemButton(bool show) {
    gemShown = show;
    gemSpinButton->SetActive(show);
    // The free button needs both flags to be false. ShowTutorial applies the same rule, so for
    // this button the order of the two calls doesn't matter.
    freeSpinButton->SetActive(!show && !tutorialShown);
}

void WheelOfFortuneWindowView::LockSpins(bool locked) {
    // Hidden buttons are locked too, so one that is shown later is already in the right state. The
    // close button is left out, so the lock doesn't keep the player in the window.
    for (Node* spin : {freeSpinButton, gemSpinButton, fakeFreeSpinButton}) {
        auto& button = spin->Get<Button>();
        button.interactable = !locked;
        button.greyWhenDisabled = true;
    }
}

void WheelOfFortuneWindowView::SetTimer(const std::string& text) {
    timerText->SetText(text);
}

void WheelOfFortuneWindowView::ShowTutorial(bool show) {
    tutorialShown = show;
    tutorial->SetActive(show);
    fakeFreeSpinButton->SetActive(show);
    freeSpinButton->SetActive(!show && !gemShown);
    if (show) gemSpinButton->SetActive(false);
}

}  // namespace boosters
