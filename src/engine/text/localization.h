#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/fwd.h"

namespace engine {

/// Values for the named parameters of a text: {{"v", "12K"}} fills "{v}".
using TextParameters = OrderedMap<std::string, std::string>;

std::string FillParameters(std::string_view text, const TextParameters& parameters);

/// The game's texts. Each file "locales/<feature>.json" maps terms to their text in every language of
/// "settings/languages.json": {"main.food": {"English": "Food", "Spanish": "Comida", "German": "Futter"}}.
class Localization {
public:
    Localization(Assets& assets, IDevice& device, Log& log);

    const std::vector<std::string>& Languages() const { return languages; }
    bool HasLanguage(std::string_view language) const;
    std::string DeviceLanguage() const;
    const std::string& CurrentLanguage() const { return current; }
    /// A language that the game does not have is ignored.
    void SetCurrentLanguage(const std::string& language);

    bool HasTerm(std::string_view term) const { return terms.contains(term); }
    /// An unknown term is logged as an error and stands for itself.
    std::string Translate(std::string_view term, const TextParameters& parameters = {}) const;

    using Translations = OrderedMap<std::string, std::string>;
    const std::map<std::string, Translations, std::less<>>& Terms() const { return terms; }

    Event<> OnLanguageChange;

private:
    IDevice& device;
    Log& log;
    std::vector<std::string> languages;
    std::string current;
    std::map<std::string, Translations, std::less<>> terms;
};

}  // namespace engine
