/*
 * Runs the ladder of gems paid for videos: the model keeps the rules and the clock, the view draws
 * the row, and the controller joins the two. A tap plays a video, and a rewarded one pays the
 * current rung, moves the model one step on and redraws the row with its new wait. The model
 * counts that wait down frame by frame and reports through events, which the controller hears only
 * while enabled. Saved times are clamped to the clock before a wait is measured from them.
 */
#include "shop/window/gems_for_ads.h"

#include "colony/resources/game_resource_provider.h"
#include "core/flow/game_clock.h"
#include "core/saves/data_container.h"
#include "core/util/extensions.h"
#include "engine/assets/archive.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/custom_ads_service.h"

namespace shop {

namespace {

constexpr char Placement[] = "gems_for_reward";
}  // namespace

void GemsForAdsData::Describe(Archive& archive) {
    archive.Field("Step", Step);
    archive.Field("StartTime", StartTime);
    archive.Field("PreviousGetTime", PreviousGetTime);
}

void GemsForAdsModel::Describe(Archive& archive) {
    BasicRemoteConfig::Describe(archive);
    // The remote values are plain, so a list named here keeps its authored entries.
    archive.Remote("gems", gems, "ShopGemsForAdsGems");
    archive.Remote("timers", timers, "ShopGemsForAdsTimers");
    archive.Remote("resetTime", resetTime, "ShopGemsForAdsResetTime");
}

void GemsForAdsModel::Construct(RemoteConfigSource& source, GameClock& gameClock) {
    BasicRemoteConfig::Construct(source);
    clock = &gameClock;
}

void GemsForAdsModel::Load(DataContainer& container) {
    data = &container.GetData<GemsForAdsData>();
    // A step beyond the ladder, from another catalogue or an edited file, starts the ladder again.
    if (data->Step < 0 || data->Step >= static_cast<int>(gems.size())) data->Step = 0;
}

// Gives the seconds, with their fraction, from a saved time to now: 50,000,000 ticks ago is 5.0.
// There is no lower bound, so a time in the future gives a negative result unless ClampTimes has
// run first. Because of the upper bound, a reset time longer than LongestElapsedSeconds would
// never count as passed.
double GemsForAdsModel::SecondsSince(std::int64_t ticks) const {
    const std::int64_t since = DateTimeExtensions::ToTicks(clock->UtcNow()) - ticks;
    const double seconds = static_cast<double>(since) / static_cast<double>(DateTimeExtensions::TicksPerSecond);
    return std::min(seconds, LongestElapsedSeconds);
}

void GemsForAdsModel::ClampTimes() {
    const DateTime now = clock->UtcNow();
    data->StartTime = DateTimeExtensions::ClampWaitStartTicks(data->StartTime, now);
    data->PreviousGetTime = DateTimeExtensions::ClampWaitStartTicks(data->PreviousGetTime, now);
}

void GemsForAdsModel::Tick() {
    ClampTimes();
    // Only a ladder under way is reset here. At step 0 there is nothing to take back, and the wait
    // for the reset is the countdown below.
    if (data->Step >= 1 && SecondsSince(data->StartTime) > resetTime) {
        data->Step = 0;
        OnResetTime();
    }
    if (!timerEnd) return;
    const auto left = static_cast<float>(*timerEnd - clock->UtcNow());
    OnTimerUpdate(left);
    if (left < 0) {
        // Cleared before the event, so that OnTimeOff is raised once for a wait, and a handler
        // that starts a new wait does not have it wiped out here.
        timerEnd.reset();
        OnTimeOff();
    }
}

// Keeps the moment of the end rather than the seconds left, so long frames add no error. A second
// call replaces the wait that was running.
void GemsForAdsModel::ActivateTimer(float seconds) {
    timerEnd = clock->UtcNow().AddSeconds(seconds);
}

void GemsForAdsModel::OnGotGems() {
    const std::int64_t now = DateTimeExtensions::ToTicks(clock->UtcNow());
    // Only the first rung sets the start, so the reset time runs from the first claim and not from
    // the last. With a reset time of 3600 s and a ladder finished 600 s after its first claim, the
    // row stays locked for about 3000 s more.
    if (data->Step == 0) data->StartTime = now;
    data->PreviousGetTime = now;
    if (++data->Step >= static_cast<int>(gems.size())) data->Step = 0;
}

void GemsForAdsView::Describe(Archive& archive) {
    // The values under these two keys are passed to SetColor, so they must be colour names, not
    // sprites.
    archive.Field("lockedSprite", lockedColor);
    archive.Field("unlockedSprite", unlockedColor);
}

void GemsForAdsView::OnLoad() {
    // The order of the children is the order of the rungs: the first child shows step 0. Each one
    // needs the nodes named here.
    for (const auto& child : Find("items")->Children()) {
        items.push_back(
            {child->Find<Text>("gemsText"), &child->Get<Panel>(), child->Find<Image>("gems"), child->Find("check")});
    }
    active = Find("active");
    inActive = Find("inActive");
    buyForAdsImage = Find<Panel>("active/getButton");
    timer = Find<Text>("inActive/timer");
    timerHeader = Find("inActive/timerHeader");
    subscriptions += Find<Button>("active/getButton")->OnClick.Subscribe([this] { OnClick(); });
}

void GemsForAdsView::SetGemsCount(const std::vector<int>& count) {
    for (std::size_t i = 0; i < items.size() && i < count.size(); ++i) {
        items[i].gemsText->SetText(fmt::format("+{}", count[i]));
    }
}

void GemsForAdsView::SetItem(Item& item, Look look, bool showText) {
    item.plate->SetColor(look == Look::Active ? "violet" : look == Look::Unlocked ? "green" : "wood");
    item.gems->SetColor(look == Look::Locked ? "white@0.45" : "white");
    item.check->SetActive(look == Look::Unlocked);
    item.gemsText->GetNode().SetActive(showText);
}

// With step 2 of four rungs, the first two are green with a check and no amount, the third is
// violet with its amount, and the fourth is faded with its amount.
void GemsForAdsView::UpdateItems(int step, bool isFinished) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto index = static_cast<int>(i);
        if (isFinished) {
            SetItem(items[i], Look::Locked, false);
        } else if (index == step) {
            SetItem(items[i], Look::Active, true);
        } else if (index < step) {
            SetItem(items[i], Look::Unlocked, false);
        } else {
            SetItem(items[i], Look::Locked, true);
        }
    }
}

void GemsForAdsView::ActivateTimer(bool activateHeader) {
    active->SetActive(false);
    inActive->SetActive(true);
    timerHeader->SetActive(activateHeader);
}

void GemsForAdsView::DisableTimer() {
    active->SetActive(true);
    inActive->SetActive(false);
}

// The last update of a wait comes in below zero and reads 00:00.
void GemsForAdsView::UpdateTimer(int seconds) {
    // Minutes and seconds only: whole hours are not shown, so 3700 s read 01:40.
    const int whole = std::max(seconds, 0);
    timer->SetText(fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60));
}

void GemsForAdsView::SetButtonLock(bool isLocked) {
    buyForAdsImage->SetColor(isLocked ? lockedColor : unlockedColor);
}

void GemsForAdsController::Construct(DataContainer& container, GameResourceProvider& resources, CustomAdsService& ads,
                                     GemsForAdsModel& ladder) {
    // The controller reads the step and the times from this record while the model changes them,
    // so both have to work on the same record.
    data = &container.GetData<GemsForAdsData>();
    resourceProvider = &resources;
    adsService = &ads;
    model = &ladder;
}

void GemsForAdsController::OnLoad() {
    view = &GetNode().Get<GemsForAdsView>();
}

bool GemsForAdsController::ShowLocked() const {
    if (data->Step > 0) return false;
    // The margin must be the same as in UpdateTimer. With a reset time of 3600 s the countdown
    // ends about 3599.9 s after the first claim, and without the margin here the OnTimeOff handler
    // would still find the row locked.
    return model->SecondsSince(data->StartTime) + SecondsDelta < model->ResetTime();
}

void GemsForAdsController::OnEnable() {
    // Starts from an empty set, so that no handler is subscribed twice.
    enabledSubscriptions = {};
    if (adsService->IsRewardFree()) {
        SetActive(false);
        return;
    }
    enabledSubscriptions += view->OnClick.Subscribe([this] { tasks.Run(TryShowRewarded()); });
    enabledSubscriptions +=
        model->OnTimerUpdate.Subscribe([this](float seconds) { view->UpdateTimer(static_cast<int>(seconds)); });
    enabledSubscriptions += model->OnTimeOff.Subscribe([this] {
        view->UpdateItems(data->Step, ShowLocked());
        view->DisableTimer();
    });
    enabledSubscriptions += model->OnResetTime.Subscribe([this] {
        view->UpdateItems(0, false);
        view->DisableTimer();
    });
    enabledSubscriptions += adsService->RewardedVideoAvailabilityChanged.Subscribe(
        [this](bool isAvailable) { view->SetButtonLock(!isAvailable); });
    enabledSubscriptions += adsService->OnFreeReward.Subscribe([this] { SetActive(false); });
    view->SetGemsCount(model->Gems());
    // The model goes on counting while the row is hidden and its events are not heard, so the row
    // is drawn afresh from the record.
    Refresh();
    view->SetButtonLock(!adsService->IsRewardedAvailable(Placement));
}

void GemsForAdsController::OnDisable() {
    enabledSubscriptions = {};
}

void GemsForAdsController::Refresh() {
    // Has to come first: a claim lying in the future would give a negative elapsed time and a wait
    // longer than its own length.
    model->ClampTimes();
    view->UpdateItems(data->Step, ShowLocked());
    UpdateTimer();
}

void GemsForAdsController::UpdateTimer() {
    const int step = data->Step;
    const std::vector<int>& timers = model->Timers();
    // A ladder authored with too few waits has none after its last one.
    const bool hasWait = step == 0 || step - 1 < static_cast<int>(timers.size());
    // At step 0 the wait is the reset time since the first claim. At step n it is entry n - 1 of
    // the timers since the latest claim: with timers 60 and 120, step 1 waits 60 s, and 25 s after
    // the claim the text starts at 00:34.
    const double wait = step == 0 ? model->ResetTime() : hasWait ? timers[static_cast<std::size_t>(step - 1)] : 0;
    const double elapsed = model->SecondsSince(step == 0 ? data->StartTime : data->PreviousGetTime) + SecondsDelta;
    if (elapsed < wait) {
        // The header goes only with the wait for the reset, not with the shorter waits between
        // rungs.
        view->ActivateTimer(step == 0);
        model->ActivateTimer(static_cast<float>(wait - elapsed));
        view->UpdateTimer(static_cast<int>(wait - elapsed));
    } else {
        view->DisableTimer();
    }
}

Task<> GemsForAdsController::TryShowRewarded() {
    Log& log = GetEngine().log;
    log.Info("TryShowRewarded {}", isActivated ? "True" : "False");
    // Tested and set before the first co_await, so a second tap during the video ends here.
    if (isActivated) co_return;
    isActivated = true;
    // A video that fails in any way pays nothing and lets the player try again.
    const ScopeExit release([this] { isActivated = false; });
    if (!adsService->IsRewardedAvailable()) {
        log.Info("TryShowRewarded unavaible");
        co_return;
    }
    if (co_await adsService->ShowRewardedAsync(Placement)) {
        log.Info("TryShowRewarded rewarded!");
        OnGotGems();
    } else {
        log.Info("TryShowRewarded dont rewarded!");
    }
}

void GemsForAdsController::OnGotGems() {
    // Read before the model moves the step on, or the next rung would be paid. It is the step at
    // the end of the video, so if the ladder was reset meanwhile, the first rung is paid.
    const auto index = static_cast<std::size_t>(data->Step);
    if (index < model->Gems().size()) {
        resourceProvider->AddResource(ResourceType::gem, SuperNumber::Raw(static_cast<float>(model->Gems()[index]), 0));
    }
    model->OnGotGems();
    Refresh();
}

}  // namespace shop
