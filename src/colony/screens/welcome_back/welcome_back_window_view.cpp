/*
 * Turns the numbers of the welcome-back offer into texts and fill amounts on nodes that OnLoad
 * finds by name, so the setters rely on OnLoad having run.
 */
#include "colony/screens/welcome_back/welcome_back_window_view.h"

#include "core/numbers/number_format.h"
#include "engine/engine.h"
#include "engine/ui/graphics/text.h"

namespace colony {

std::string FormatAwayTime(double seconds) {
    const double rest = std::fmod(seconds, 60);
    // The division is rounded, not cut, so a quotient a hair below a whole number loses no minute.
    // For 93784.6 seconds, `rest` is 4.6, `minutes` 1563 and `hours` 26, which gives "1d 2h 3m
    // 5s".
    const auto minutes = static_cast<int>(std::lround((seconds - rest) / 60));
    const int hours = minutes / 60;
    std::string text;
    if (hours >= 24) text += fmt::format("{}d ", hours / 24);
    if (hours >= 1) text += fmt::format("{}h ", hours % 24);
    // Tests the total, not the remainder, so a zero between larger and smaller units stays: 3600
    // reads "1h 0m 0s".
    if (minutes >= 1) text += fmt::format("{}m ", minutes % 60);
    return text + FormatNumber(rest, "F0") + "s";
}

void WelcomeBackWindowView::OnLoad() {
    claim = Find<ClaimButtonsView>("claim");
    awayText = Find<Text>("awayText");
    foodReward = Find<Text>("foodReward");
    refillReward = Find<Text>("refillReward");
    currentRefill = Find<Graphic>("currentRefill");
    futureRefill = Find<Graphic>("futureRefill");
    offer = Find("offer");
}

void WelcomeBackWindowView::SetAwayTimeData(double seconds) {
    awayText->SetParameter("v", FormatAwayTime(seconds));
}

void WelcomeBackWindowView::SetResourceData(float current, float future, SuperNumber refill, SuperNumber food,
                                            bool isBought) {
    foodReward->SetParameter("v", food.ToLine());
    if (refill > 0) {
        refillReward->SetText("+" + refill.ToLine());
    } else {
        refillReward->SetTerm("full");
    }
    currentRefill->fillAmount = current;
    futureRefill->fillAmount = future;
    offer->SetActive(!isBought);
}

}  // namespace colony
