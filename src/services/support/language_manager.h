#pragma once

#include "core/saves/saveable_base.h"
#include "engine/di/roles.h"
#include "services/fwd.h"

namespace services {

struct LanguageSaveable : SaveableBase {
    /// Empty until the player has chosen one.
    std::string Language;

    void Describe(Archive& archive) override { archive.Field("Language", Language); }
};

/// The player's choice of language, which overrides the device's from the start of the colony's scene.
class LanguageManager : public IInitializable {
public:
    LanguageManager(DataContainer& dataContainer, Localization& localization, Log& log);

    void Initialize() override;

    /// A language that the game lacks is logged, and changes nothing.
    void SetLanguage(const std::string& language);
    void SetLanguage(int index);
    const std::string& GetCurrentLanguage() const;
    /// -1 while the current language is not among `GetLanguages()`.
    int GetCurrentLanguageIndex() const;
    const std::vector<std::string>& GetLanguages() const;
    /// A language's own name for itself.
    std::string GetLanguageTranslated(int languageIndex) const;
    std::vector<std::string> GetLanguagesTranslated() const;

private:
    Localization& localization;
    Log& log;
    LanguageSaveable& saved;
};

}  // namespace services
