/*
 * Applies the player's saved language at start-up and records a new choice. Localization holds the
 * current language and the list of those on offer, while the saved object holds only what the
 * player chose. Indexes here are positions in that list, so they mean something only as long as
 * its order stands.
 */
#include "services/support/language_manager.h"

#include "core/saves/data_container.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"

namespace services {

namespace {

/// "Spanish (Mexico)" gives "Spanish".
std::string WithoutRegion(std::string_view language) {
    // With neither mark present, find_first_of gives npos and substr keeps the whole name. Trim
    // drops the space left before a bracket.
    return std::string(Trim(language.substr(0, language.find_first_of("(-"))));
}

}  // namespace

LanguageManager::LanguageManager(DataContainer& dataContainer, Localization& localization, Log& log)
    : localization(localization), log(log), saved(dataContainer.GetData<LanguageSaveable>()) {}

void LanguageManager::Initialize() {
    if (!saved.Language.empty()) {
        // The exact name is preferred. If "Spanish (Mexico)" is not on offer, "Spanish" is set
        // instead, and the saved text stays as it was.
        localization.SetCurrentLanguage(localization.HasLanguage(saved.Language) ? saved.Language
                                                                                 : WithoutRegion(saved.Language));
    }
    if (GetCurrentLanguageIndex() < 0) log.Error("Wrong language! {}", GetCurrentLanguage());
}

void LanguageManager::SetLanguage(const std::string& language) {
    // The check comes before both assignments, so a refused name reaches neither the current
    // language nor the save.
    if (!localization.HasLanguage(language)) return log.Error("Wrong language! {}", language);
    localization.SetCurrentLanguage(language);
    saved.Language = language;
}

void LanguageManager::SetLanguage(int index) {
    // The call to at throws for an index outside the list. That includes the -1 of
    // GetCurrentLanguageIndex, which must be ruled out before it is passed on.
    SetLanguage(GetLanguages().at(index));
}

const std::string& LanguageManager::GetCurrentLanguage() const {
    return localization.CurrentLanguage();
}

int LanguageManager::GetCurrentLanguageIndex() const {
    const auto& languages = GetLanguages();
    const auto found = std::find(languages.begin(), languages.end(), GetCurrentLanguage());
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

const std::vector<std::string>& LanguageManager::GetLanguages() const {
    return localization.Languages();
}

std::string LanguageManager::GetLanguageTranslated(int languageIndex) const {
    // The term is read in the language asked for and not in the current one, which is how each
    // language gets its own name for itself.
    return localization.Terms().at("Languages").At(GetLanguages().at(languageIndex));
}

std::vector<std::string> LanguageManager::GetLanguagesTranslated() const {
    std::vector<std::string> names;
    for (int i = 0; i < std::ssize(GetLanguages()); ++i) names.push_back(GetLanguageTranslated(i));
    return names;
}

}  // namespace services
