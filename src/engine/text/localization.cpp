/*
 * Loads the game's texts at construction and looks them up in the current language. The
 * constructor reads the languages, then merges all files below "locales" into one table and fails
 * if a term lacks a text. Translate relies on that check and only has to handle unknown terms.
 * Parameters are filled in at each call, so the table keeps the raw texts.
 */
#include "engine/text/localization.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/host/device.h"

namespace engine {

std::string FillParameters(std::string_view text, const TextParameters& parameters) {
    std::string filled;
    // With "v" as 5, "{v} of {max}" gives "5 of {max}": an unknown name stays as written, braces
    // included. Each round cuts off what it has handled, so braces inside a value are not filled
    // again. A "{" that is never closed ends the loop, and the rest is added as it is.
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string* value = parameters.Find(text.substr(open + 1, close - open - 1));
        filled.append(text.substr(0, open)).append(value ? *value : text.substr(open, close - open + 1));
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

Localization::Localization(Assets& assets, IDevice& device, Log& log) : device(device), log(log) {
    assets.Fill("settings/languages", languages);
    if (languages.empty()) Fail("settings/languages.json: there is no language");
    // The first language listed is the one in use until another is set.
    current = languages.front();

    for (const std::string& key : assets.List("locales", ".json")) {
        OrderedMap<std::string, Translations> table;
        assets.Fill(key, table);
        for (auto& [term, texts] : table) {
            for (const std::string& language : languages) {
                // Each term must have every listed language, so that `At(current)` in Translate
                // finds a text whichever is chosen.
                if (!texts.Contains(language)) Fail("{}.json: \"{}\" has no {} text", key, term, language);
            }
            // Terms of all files share one table, so the same term in two files is an error as
            // well.
            if (!terms.emplace(term, std::move(texts)).second) Fail("{}.json: \"{}\" is defined twice", key, term);
        }
    }
}

bool Localization::HasLanguage(std::string_view language) const {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

std::string Localization::DeviceLanguage() const {
    // Passed on as the device gives it; it need not be a language of the game, which HasLanguage
    // tells.
    return device.Language();
}

void Localization::SetCurrentLanguage(const std::string& language) {
    // Setting the current language again raises no event.
    if (language == current || !HasLanguage(language)) return;
    // Changed before the event, so listeners that translate again get the new language.
    current = language;
    OnLanguageChange();
}

std::string Localization::Translate(std::string_view term, const TextParameters& parameters) const {
    const auto texts = terms.find(term);
    if (texts != terms.end()) return FillParameters(texts->second.At(current), parameters);
    log.Error("There is no text for the term \"{}\"", term);
    return std::string(term);
}

}  // namespace engine
