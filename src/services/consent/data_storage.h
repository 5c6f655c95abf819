/*
 * Keeps yes-or-no values under text keys, behind an interface whose implementation here writes
 * them to the preferences as 1 or 0.
 */
#pragma once

#include "engine/host/preferences.h"
#include "services/fwd.h"

namespace services {

/// Where consent is remembered. A missing key reads as false.
class IDataStorage {
public:
    virtual ~IDataStorage() = default;
    // Tells a stored false from a value never set, which GetBool alone cannot; GdprModel relies on
    // this for its default and its marker keys.
    virtual bool HasKey(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
};

class PlayerPrefsDataStorage final : public IDataStorage {
public:
    explicit PlayerPrefsDataStorage(Preferences& preferences) : preferences(preferences) {}

    bool HasKey(const std::string& key) const override { return preferences.HasKey(key); }
    bool GetBool(const std::string& key) const override { return preferences.GetInt(key) == 1; }
    void SetBool(const std::string& key, bool value) override { preferences.SetInt(key, value ? 1 : 0); }

private:
    Preferences& preferences;
};

}  // namespace services
