#pragma once

#include <string>
#include <vector>

#include "services/fwd.h"

namespace services {

struct LinkContainer {
    std::string Name;
    std::string Url;

    void Describe(Archive& archive);
};

/// The addresses and texts of the consent screens.
struct GdprLinksSettings {
    /// The config file's "consentUrl" takes its place.
    std::string ProdCheckServerURL;
    /// Not used.
    std::string DevCheckServerURL;
    /// Authored as a link, or as the file of a page among the assets.
    std::string PrivacyPolicyURL;
    std::vector<LinkContainer> AdvertisementPartnersURLs;
    std::vector<LinkContainer> AnalyticsAndSupportPartnersURLs;
    /// These four are terms. The last may hold "<age>".
    std::string ExplanationText;
    std::string AdvertisementDescription;
    std::string AnalyticsDescription;
    std::string PrivacyPolicyDescription;

    void Describe(Archive& archive);
    void Construct(Config& config, Assets& assets);

    /// Rich text with one link a line.
    static std::string ConvertToText(const std::vector<LinkContainer>& links);
    std::string GetAdsUrlsText() const { return ConvertToText(AdvertisementPartnersURLs); }
    std::string GetSupportUrlsText() const { return ConvertToText(AnalyticsAndSupportPartnersURLs); }
};

struct CountryAge {
    std::string CountryCode;
    int MinAge = 0;

    void Describe(Archive& archive);
};

struct AgeWord {
    int Age = 0;
    /// A term.
    std::string Word;

    void Describe(Archive& archive);
};

/// Minimum ages, written out.
struct OfflineCountryLimitations {
    /// Not used.
    std::vector<CountryAge> CountyLimitations;
    std::vector<AgeWord> AgeWords;

    void Describe(Archive& archive);
    /// An age without a word gets the first one.
    const std::string& GetWordFromAge(int age) const;
};

}  // namespace services
