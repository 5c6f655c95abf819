/*
 * Holds the links, texts and age words of the consent screens, as read through Describe. Construct
 * then adjusts the loaded addresses, so it has to run after the fields are filled. The other
 * functions turn this data into text for display.
 */
#include "services/consent/gdpr_settings.h"

#include "engine/assets/assets.h"
#include "engine/host/host.h"
#include "engine/net/web.h"

namespace services {

void LinkContainer::Describe(Archive& archive) {
    archive.Field("Name", Name);
    archive.Field("Url", Url);
}

void GdprLinksSettings::Describe(Archive& archive) {
    archive.Field("DevCheckServerURL", DevCheckServerURL);
    archive.Field("ProdCheckServerURL", ProdCheckServerURL);
    archive.Field("PrivacyPolicyURL", PrivacyPolicyURL);
    archive.Field("AdvertisementPartnersURLs", AdvertisementPartnersURLs);
    archive.Field("AnalyticsAndSupportPartnersURLs", AnalyticsAndSupportPartnersURLs);
    archive.Field("ExplanationText", ExplanationText);
    archive.Field("AdvertisementDescription", AdvertisementDescription);
    archive.Field("AnalyticsDescription", AnalyticsDescription);
    archive.Field("PrivacyPolicyDescription", PrivacyPolicyDescription);
}

void GdprLinksSettings::Construct(Config& config, Assets& assets) {
    // An empty setting keeps the address that was loaded.
    if (const std::string url = config.Get("consentUrl"); !url.empty()) ProdCheckServerURL = url;
    // A value without a scheme is taken as the path of a bundled asset and becomes a file address.
    // One that already has a scheme, or is empty, stays as it is, so a second call changes
    // nothing.
    if (!PrivacyPolicyURL.empty() && PrivacyPolicyURL.find("://") == std::string::npos) {
        PrivacyPolicyURL = "file://" + EscapeUrl(assets.PathOf(PrivacyPolicyURL).string(), "/");
    }
}

// Gives one line for each link, ending in a space and a line break; an empty list gives an empty
// text.
std::string GdprLinksSettings::ConvertToText(const std::vector<LinkContainer>& links) {
    std::string text;
    for (const LinkContainer& link : links) text += fmt::format("<link=\"{}\">{}</link> \n", link.Url, link.Name);
    return text;
}

void CountryAge::Describe(Archive& archive) {
    archive.Field("CountryCode", CountryCode);
    archive.Field("MinAge", MinAge);
}

void AgeWord::Describe(Archive& archive) {
    archive.Field("Age", Age);
    archive.Field("Word", Word);
}

void OfflineCountryLimitations::Describe(Archive& archive) {
    archive.Field("CountyLimitations", CountyLimitations);
    archive.Field("AgeWords", AgeWords);
}

const std::string& OfflineCountryLimitations::GetWordFromAge(int age) const {
    const auto entry =
        std::find_if(AgeWords.begin(), AgeWords.end(), [&](const AgeWord& each) { return each.Age == age; });
    // The first entry is the fallback, both for an unlisted age and for an entry with no word.
    // With entries for 0, 13 and 16, age 16 finds its own word but 15 gets the word for 0. The
    // list needs at least one entry, since at(0) throws on an empty one. The result refers into
    // AgeWords and lasts only as long as that list is unchanged.
    return entry == AgeWords.end() || entry->Word.empty() ? AgeWords.at(0).Word : entry->Word;
}

}  // namespace services
