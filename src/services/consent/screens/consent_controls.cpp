/*
 * Keeps a toggle's stored state, its looks and its listeners in step, and gives the consent
 * screens their pop-in and partner lists. A click, the toggle's start and a direct call meet in
 * SetIsOn, which raises the event and then redraws through SetValue. Child nodes are looked up in
 * OnLoad, and the other methods use those pointers without a check.
 */
#include "services/consent/screens/consent_controls.h"

#include "engine/engine.h"
#include "engine/tween/animate.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace services {

void CustomToggle::Describe(Archive& archive) {
    archive.Field("enabledSprite", enabledSprite);
    archive.Field("disabledSprite", disabledSprite);
    archive.Field("isOn", isOn);
}

void CustomToggle::OnLoad() {
    checkMark = &Find("checkMark")->GetRect();
    background = Find<Image>("background");
    SetValue(isOn);
}

void CustomToggle::SetIsOn(bool on) {
    // Stored before the event, so a subscriber that calls IsOn already gets the new value.
    isOn = on;
    OnValueChanged(on);
    SetValue(on);
}

void CustomToggle::SetValue(bool on) {
    const Vec2 size = GetRect().sizeDelta;
    // A toggle of 120 by 50 gives 35, so the mark sits at 35 or -35.
    const float targetPosition = (size.x - size.y) / 2;
    checkMark->anchoredPosition.x = on ? targetPosition : -targetPosition;
    background->SetSprite(on ? enabledSprite : disabledSprite);
}

void ClickableLink::OnLoad() {
    subscriptions += GetNode().Get<Text>().OnLinkClick.Subscribe(
        [this](const std::string& url) { GetEngine().host.device.OpenLink(url); });
}

void ConsentView::OnLoad() {
    frame = Find("frame");
    advertisementPartnersLinks = Find<Text>("advertisementPartnersLinks");
    analyticsPartnersLinks = Find<Text>("analyticsPartnersLinks");
}

void ConsentView::OnEnable() {
    frame->SetLocalScale(0.85f);
    // Unscaled, so the pop-in plays even while game time is stopped.
    tween::Scale(*frame, 1, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
}

void ConsentView::SetPartners(const std::string& advertising, const std::string& analytics) {
    // The layout's own text says that there are none.
    if (!advertising.empty()) advertisementPartnersLinks->SetText(advertising);
    if (!analytics.empty()) analyticsPartnersLinks->SetText(analytics);
}

}  // namespace services
