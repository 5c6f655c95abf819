#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/assets/archive.h"

namespace core {

/// The module that type tags name for records of the common library: `static constexpr auto Module = CommonModule;`
constexpr std::string_view CommonModule = "BrimvaleCommon";

/// What a save store keeps: a field list with first-run values.
class SaveRecord {
public:
    virtual ~SaveRecord() = default;
    /// Runs before every load, so members and map entries that a file lacks keep what it sets. Lists stay empty here:
    /// a file's elements are appended.
    virtual void InitDefaultData() {}
    virtual void Describe(Archive& archive) = 0;

    /// Its file's text. Only for a record that a store has handed out.
    std::string SerializeData();

private:
    friend class SaveStore;

    std::string_view type;
    std::string_view module;
};

/// Base of every record of the game. Its file is named after its type, so short type names must be unique.
class SaveableBase : public SaveRecord {};

/// Base of the records of the second store, of which the game has none.
class SaveableDataBase : public SaveRecord {};

}  // namespace core
