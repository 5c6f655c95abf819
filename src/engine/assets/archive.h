#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/json.h"
#include "engine/base/date_time.h"
#include "engine/base/enum_names.h"
#include "engine/base/ordered_map.h"
#include "engine/math/color.h"

namespace engine {

/// Whether a remote text may replace a text field.
using TextCheck = bool (*)(std::string_view text);

/// A text field that takes only the remote texts that pass its check.
struct CheckedText {
    std::string* text;
    TextCheck accepts;
};

/// The numbers that a remote setting takes. A count is at least 0; a duration or a multiplier is above 0, for 0 would
/// mean nothing; a chance lies between 0 and 1.
struct RemoteRange {
    double least = 0;
    double most = std::numeric_limits<double>::max();
    /// Whether `least` itself is refused.
    bool aboveLeast = false;

    static constexpr RemoteRange Count() { return {}; }
    static constexpr RemoteRange Positive() { return {.aboveLeast = true}; }
    static constexpr RemoteRange Chance() { return {.most = 1}; }
    static constexpr RemoteRange AtMost(double most) { return {.most = most}; }

    bool Holds(double value) const { return (aboveLeast ? value > least : value >= least) && value <= most; }
    /// "at least 0", "above 0", "from 0 to 1".
    std::string Describe() const;
};

/// A field that remote configuration may overwrite. A field of any other type is listed with no target.
struct RemoteField {
    std::string name;
    std::variant<std::monostate, std::string*, CheckedText, int*, std::int64_t*, float*, double*, bool*> target;
    /// For a number: a value outside it is refused.
    RemoteRange range;
};

/// One of the types that a `unique_ptr<Base>` or `shared_ptr<Base>` field may hold; "$type" selects it. The base lists
/// them all in `static std::vector<Subtype<Base>> Subtypes()`, as `{SubtypeOf<Base, Derived>(), ...}`.
template <class Base>
struct Subtype {
    std::string_view name;
    std::unique_ptr<Base> (*make)();
    bool (*matches)(const Base&);
};

template <class Base, class Derived>
Subtype<Base> SubtypeOf() {
    return {TypeName<Derived>(), []() -> std::unique_ptr<Base> { return std::make_unique<Derived>(); },
            [](const Base& object) { return typeid(object) == typeid(Derived); }};
}

/// Walks a type's field list, `void Describe(Archive&)`, to read or write JSON or to find its remote fields.
///
/// A field can be a bool, number, enum class, string, `DateTime`, vector of floats, `Color`, `Rect`, another type with
/// a field list, or a `std::optional`, smart pointer, `std::vector` or `OrderedMap` of those. A type that is not
/// written as an object has `void Transfer(Archive&)` instead. A member that the text lacks keeps its value.
class Archive {
public:
    enum class Mode {
        /// Authored text: an unknown member is an error, enumerations may be named, lists are replaced.
        ReadSettings,
        /// Someone else's text, such as a server's answer: the same, but unknown members are ignored.
        ReadLenient,
        /// Type tags are checked, unknown members are ignored, lists are appended to.
        ReadSave,
        /// Every object, list and map opens with a "$type" tag. A type's tag names the module "Formicary", unless it
        /// has a `static constexpr std::string_view Module`.
        WriteSave,
        WritePlain,
        ListRemote,
    };

    Archive(Mode mode, Json& json, const Palette* palette = nullptr) : mode(mode), json(&json), palette(palette) {}
    explicit Archive(std::vector<RemoteField>& found) : mode(Mode::ListRemote), remoteFields(&found) {}

    template <class T>
    void Field(std::string_view name, T& value) {
        if (auto member = Member(name)) member->Value(value);
    }
    /// A field that remote configuration may overwrite, under `remoteName` if that differs from its name.
    /// A number takes the values of `range`, at least 0 unless it says otherwise.
    template <class T>
    void Remote(std::string_view name, T& value, std::string_view remoteName = {},
                RemoteRange range = RemoteRange::Count()) {
        if (mode != Mode::ListRemote) return Field(name, value);
        RemoteField& field =
            remoteFields->emplace_back(RemoteField{std::string(remoteName.empty() ? name : remoteName), {}, range});
        if constexpr (std::is_assignable_v<decltype(field.target), T*>) field.target = &value;
    }
    /// The same for a text that remote configuration may overwrite only with one that `accepts` takes.
    void Remote(std::string_view name, std::string& value, std::string_view remoteName, TextCheck accepts) {
        if (mode != Mode::ListRemote) return Field(name, value);
        remoteFields->push_back({std::string(remoteName.empty() ? name : remoteName), CheckedText{&value, accepts}});
    }

    bool IsReading() const { return mode <= Mode::ReadSave; }
    /// Whether the text being read has this member; false when writing.
    bool Has(std::string_view name) const;
    bool IsSave() const { return mode == Mode::ReadSave || mode == Mode::WriteSave; }
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    /// Fails the read, saying where.
    [[noreturn]] void Reject(std::string_view reason) const;

    void Value(bool& value);
    void Value(std::int64_t& value);
    void Value(double& value);
    void Value(float& value);
    void Value(std::string& value);
    void Value(DateTime& value);
    void Value(Color& value);
    /// `[left, bottom, width, height]`.
    void Value(Rect& value);
    /// The text as it stands, for a reader of its own.
    void Value(JsonPtr& value);
    /// `[x, y, ...]`, or one number for all.
    template <int N, class T>
    void Value(glm::vec<N, T>& value);
    template <class T>
    void Value(std::vector<T>& list);
    template <class Key, class T>
    void Value(OrderedMap<Key, T>& map);
    template <class T>
    void Value(std::optional<T>& value);
    template <class T>
    void Value(std::unique_ptr<T>& pointer) {
        Pointer<T>(pointer);
    }
    template <class T>
    void Value(std::shared_ptr<T>& pointer) {
        Pointer<T>(pointer);
    }
    template <class T>
    void Value(T& value);

    /// Walks the field list of an object that is known by its base; `type` is the qualified name of its own type.
    template <class T>
    void Object(T& value, std::string_view type, std::string_view module = ModuleOf<T>()) {
        if (!BeginObject(type, module)) return;
        value.Describe(*this);
        EndObject();
    }

    template <class T>
    static constexpr std::string_view ModuleOf() {
        if constexpr (requires { T::Module; }) return T::Module;
        return "Formicary";
    }

private:
    template <class T, class SmartPointer>
    void Pointer(SmartPointer& pointer);
    template <class Key>
    Key KeyFromText(const std::string& text) const;

    Archive Child(Json& value, std::string_view name, std::size_t position = 0) const;
    std::optional<Archive> Member(std::string_view name);
    Archive Element(std::size_t position);
    bool BeginObject(std::string_view type, std::string_view module);
    void EndObject() const;
    /// How many elements the list has; when writing, that is `count`.
    std::size_t BeginList(std::size_t count, std::string_view elementType);
    void BeginNumbers(std::size_t count);
    /// The keys of the map being read.
    std::vector<std::string> BeginMap(std::string_view keyType, std::string_view valueType);
    void Tag(const std::string& tag);
    bool HasTag() const;
    bool IsTagOf(std::string_view type, std::string_view module) const;
    void WriteShortTag(std::string_view type);
    /// Writes null if there is no value; tells whether there is one to transfer.
    bool Present(bool hasValue);
    std::string Path() const;

    Mode mode;
    Json* json = nullptr;
    const Palette* palette = nullptr;
    std::vector<RemoteField>* remoteFields = nullptr;
    const Archive* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    std::vector<const Json*> visited;
};

/// Fills `value` from JSON text; throws if the text is malformed or of the wrong shape.
template <class T>
void ReadJson(std::string_view text, T& value, Archive::Mode mode = Archive::Mode::ReadSettings) {
    Archive(mode, *ParseJson(text)).Value(value);
}

template <class T>
std::string WriteJson(T& value, Archive::Mode mode = Archive::Mode::WritePlain, bool indented = true) {
    const JsonPtr json = NewJson();
    Archive(mode, *json).Value(value);
    return ToText(*json, indented);
}

/// The fields that the object's own field list marks with `Remote`.
template <class T>
std::vector<RemoteField> RemoteFieldsOf(T& object) {
    std::vector<RemoteField> fields;
    Archive archive(fields);
    object.Describe(archive);
    return fields;
}

}  // namespace engine

#include "engine/assets/archive_values.h"
