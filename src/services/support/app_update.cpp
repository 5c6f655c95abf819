/*
 * Compares the running version with the remote minimum, and passes a press of the update window's
 * button through the view's event to the controller, which opens the store link.
 */
#include "services/support/app_update.h"

#include "engine/host/device.h"
#include "engine/ui/controls/button.h"
#include "services/remote_config/game_remote_config.h"

namespace services {

namespace {

// Gives nothing if a piece is not a number or the count is outside two to four, as with "1.x" or
// "7".
std::optional<std::vector<unsigned>> ParseVersion(std::string_view text) {
    std::vector<unsigned> numbers;
    for (const std::string& piece : Split(text, '.')) {
        const auto number = ParseNumber<unsigned>(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    return numbers;
}

}  // namespace

void AppVersionComparerSettings::Describe(Archive& archive) {
    archive.Field("IosStoreUrl", IosStoreUrl);
    archive.Field("AndroidStoreUrl", AndroidStoreUrl);
}

bool AppVersionComparerService::IsUpdateApp() const {
    return IsBelow(device.AppVersion(), gameRemoteConfig.minimalAppVersion);
}

bool AppVersionComparerService::IsBelow(std::string_view version, std::string_view minimum) {
    const auto running = ParseVersion(version);
    const auto needed = ParseVersion(minimum);
    // Vectors compare number by number, so 1.9 is below 1.10, which a comparison of text would get
    // wrong. A minimum that cannot be parsed asks for no update.
    return running && needed && *running < *needed;
}

void AppUpdateWindowView::OnLoad() {
    // std::ref passes the event itself and not a copy, so a click reaches those who subscribed to
    // the view.
    subscriptions += Find<Button>("updateButton")->OnClick.Subscribe(std::ref(UpdateApplication));
}

void AppUpdateWindowController::DoInitialize() {
    subscriptions +=
        View().UpdateApplication.Subscribe([this] { device.OpenLink(versionComparerSettings.GetStoreUrl()); });
}

}  // namespace services
