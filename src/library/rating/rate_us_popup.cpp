/*
 * Runs the rating popup from tap to result. A tap on a star stores the rating in the view, the
 * rate button sends it out as an event, and the controller then opens the store link or just hides
 * the view. The view's buttons work only after it has loaded, and its events have no effect here
 * until the controller is initialised.
 */
#include "library/rating/rate_us_popup.h"

#include "engine/animation/animator.h"
#include "engine/host/device.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace library::rating {

void RateUsPopupView::OnLoad() {
    laterButton = Find<Button>("laterButton");
    rateButton = Find<Button>("rateButton");
    // Stars are found by name, star0, star1 and so on, until one is missing: the scene sets their
    // number, and a gap in the names ends the list.
    for (Node* star = nullptr; (star = Find("stars")->TryFind(fmt::format("star{}", starsButton.size())));) {
        starsButton.push_back(&star->Get<Button>());
        starsImage.push_back(star->Find<Image>("icon"));
    }
    for (std::size_t i = 0; i < starsButton.size(); ++i) {
        subscriptions += starsButton[i]->OnClick.Subscribe([this, i] { ChangeStar(static_cast<int>(i)); });
        starsImage[i]->SetSprite(unfullStarSprite);
    }
    // The rate is read at the tap, not when subscribing. It is 0 until a star is tapped, which the
    // controller treats as a low rating.
    subscriptions += rateButton->OnClick.Subscribe([this] { OnRateButtonClick(currentRate); });
    subscriptions += laterButton->OnClick.Subscribe([this] { OnLaterButtonClick(); });
}

void RateUsPopupView::Show() {
    SetActive(true);
    if (auto* animator = GetNode().TryGet<Animator>()) animator->Play("show");
}

void RateUsPopupView::Hide() {
    SetActive(false);
}

void RateUsPopupView::ChangeStar(int index) {
    // A tap on index 2 stores a rating of 3 and fills stars 0, 1 and 2.
    currentRate = index + 1;
    for (std::size_t j = 0; j < starsImage.size(); ++j)
        starsImage[j]->SetSprite(static_cast<int>(j) < index + 1 ? fullStarSprite : unfullStarSprite);
}

void RateUsPopupController::Initialize() {
    subscriptions += view.OnLaterButtonClick.Subscribe([this] { view.Hide(); });
    subscriptions += view.OnRateButtonClick.Subscribe([this](int rating) { Rate(rating); });
}

void RateUsPopupController::Rate(int rating) {
    // A 4 raises the event and then opens the link; a 3, or a 0 for no star, does neither.
    if (rating >= MinRateValue) {
        OnRateApp();
        OpenRateUrl();
    }
    view.Hide();
}

void RateUsPopupController::OpenRateUrl() const {
    device.OpenLink(model.RateUrl());
}

}  // namespace library::rating
