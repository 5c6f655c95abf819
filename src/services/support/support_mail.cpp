/*
 * Opens a mail link with a given subject and body, and separately gathers the player's country and
 * advertising id for support.
 */
#include "services/support/support_mail.h"

#include "engine/assets/archive.h"
#include "engine/host/device.h"
#include "engine/host/store.h"
#include "engine/net/web.h"
#include "services/support/geolocation.h"

namespace services {

void EmailManager::SendEmail(std::string_view email, std::string_view subject, std::string_view body) const {
    if (email.empty()) return;
    // Escaping keeps an "&" in the subject or body from being read as the start of another field.
    device.OpenLink(fmt::format("mailto:{}?subject={}&body={}", email, MyEscapeURL(subject), MyEscapeURL(body)));
}

std::string EmailManager::MyEscapeURL(std::string_view text) {
    return EscapeUrl(text);
}

void SupportSettings::Describe(Archive& archive) {
    archive.Field("NameOfTheGame", NameOfTheGame);
    archive.Field("SupportEmail", SupportEmail);
}

Task<> SupportMessenger::Gather() {
    co_await geolocationManager.GetIpGeoData();
    advertisingId = store.AdvertisingId().value_or("");
    // Set last, so whoever waits on WhenInitialized finds the advertising id already filled in, or
    // empty if the store gave none.
    initializationTask.Set();
}

}  // namespace services
