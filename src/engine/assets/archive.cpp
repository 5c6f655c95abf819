/*
 * Moves single values between C++ and a JSON tree, with the same calls for reading and writing;
 * the mode decides the direction. Member and Element open a nested archive for each node, which
 * points back to its parent so that Reject can tell where a read failed. The Begin functions check
 * or create the shape of a node before its content is transferred. In a save they also handle the
 * type tags, for which a list is wrapped in an object, as a JSON array cannot hold a named member.
 */
#include "engine/assets/archive.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr std::string_view TypeMember = "$type";
constexpr std::string_view ValuesMember = "$values";

/// "colony::TapFoodModel::FoodSaveData" gives "colony.TapFoodModel+FoodSaveData": namespaces are lower case.
std::string TagName(std::string_view type) {
    // Catches "std::basic_string<char, ...>", where "string" stands before the first '<', but not
    // "std::vector<std::string>", where it comes after.
    if (type.starts_with("std::") && type.find("string") < type.find('<')) return "string";
    std::string name;
    for (std::size_t end = type.find("::"); end != std::string_view::npos; end = type.find("::")) {
        name.append(type.substr(0, end)).push_back(std::isupper(type.front()) ? '+' : '.');
        type.remove_prefix(end + 2);
    }
    return name.append(type);
}

// Gives, for example, "colony.TapFoodModel+FoodSaveData, Formicary".
std::string ObjectTag(std::string_view type, std::string_view module) {
    return fmt::format("{}, {}", TagName(type), module);
}

}  // namespace

bool Archive::IsNumber() const {
    return json->is_number();
}

bool Archive::IsText() const {
    return json->is_string();
}

bool Archive::IsList() const {
    return json->is_array();
}

// Built from the root down, such as "foods[2].count". The root adds nothing, and a node without a
// key is shown by its index.
std::string Archive::Path() const {
    if (!parent) return "";
    const std::string above = parent->Path();
    return key.empty() ? fmt::format("{}[{}]", above, index)
                       : fmt::format("{}{}{}", above, above.empty() ? "" : ".", key);
}

std::string RemoteRange::Describe() const {
    if (most < std::numeric_limits<double>::max())
        return fmt::format("from {}{} to {}", least, aboveLeast ? " (not itself)" : "", most);
    return fmt::format("{} {}", aboveLeast ? "above" : "at least", least);
}

void Archive::Reject(std::string_view reason) const {
    Fail("{}{}{}", Path(), parent ? ": " : "", reason);
}

void Archive::Value(bool& value) {
    if (!IsReading()) return void(*json = value);
    if (!json->is_boolean()) Reject("expected true or false");
    value = json->get<bool>();
}

void Archive::Value(std::int64_t& value) {
    if (!IsReading()) return void(*json = value);
    if (!json->is_number_integer()) Reject("expected a whole number");
    // The library keeps non-negative whole numbers as unsigned, so 9223372036854775808 passes the
    // check above but would wrap to a negative value in the conversion below.
    if (json->is_number_unsigned() && !std::in_range<std::int64_t>(json->get<std::uint64_t>())) {
        Reject("the number is out of range");
    }
    value = json->get<std::int64_t>();
}

void Archive::Value(double& value) {
    constexpr double Largest = std::numeric_limits<double>::max();
    // JSON has no word for these, and a file that cannot be read back loses the whole record.
    if (!IsReading()) return void(*json = std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest));
    if (!json->is_number()) Reject("expected a number");
    value = json->get<double>();
}

void Archive::Value(float& value) {
    constexpr float Largest = std::numeric_limits<float>::max();
    // Through its shortest text, so that 0.1f is written as 0.1.
    double wide = IsReading() ? 0 : *ParseNumber<double>(fmt::to_string(std::clamp(value, -Largest, Largest)));
    Value(wide);
    if (!IsReading()) return;
    // The shortest text of the largest float, 3.4028235e+38, is slightly above that float when
    // read as a double. The margin lets it through and the clamp below brings it back, so a
    // written extreme can be read again.
    if (std::abs(wide) > Largest * (1 + 1e-7)) Reject("the number is out of range");
    value = static_cast<float>(std::clamp<double>(wide, -Largest, Largest));
}

void Archive::Value(std::string& value) {
    if (!IsReading()) return void(*json = value);
    if (json->is_null()) return value.clear();
    if (!json->is_string()) Reject("expected text");
    value = json->get<std::string>();
}

void Archive::Value(DateTime& value) {
    std::string text = IsReading() ? "" : value.ToIso8601();
    Value(text);
    if (!IsReading()) return;
    const auto parsed = DateTime::Parse(text);
    if (!parsed) Reject("expected an ISO 8601 date and time");
    value = *parsed;
}

void Archive::Value(Color& value) {
    if (IsReading() && IsText()) {
        const auto& text = json->get_ref<const std::string&>();
        const auto parsed = ParseColor(text, palette);
        if (!parsed) Reject(fmt::format("\"{}\" is no colour", text));
        value = *parsed;
        return;
    }
    // Starts from the current channels. A single number in the text fills all four, alpha
    // included.
    Vec4 channels = value.ToVec4();
    Value(channels);
    value = Color::From(channels);
}

void Archive::Value(Rect& value) {
    Vec4 numbers(value.min, value.Size());
    Value(numbers);
    // The text holds a size but Rect holds two corners: [10, 20, 30, 40] becomes (10, 20) and (40,
    // 60).
    if (IsReading()) value = {{numbers.x, numbers.y}, {numbers.x + numbers.z, numbers.y + numbers.w}};
}

void Archive::Value(JsonPtr& value) {
    if (IsReading()) {
        value = std::make_shared<Json>(*json);
    } else if (value) {
        *json = *value;
    }
}

// The child keeps a pointer to this archive and a view of the name, so it must not outlive either.
Archive Archive::Child(Json& value, std::string_view name, std::size_t position) const {
    Archive child(mode, value, palette);
    child.parent = this;
    child.key = name;
    child.index = position;
    return child;
}

std::optional<Archive> Archive::Member(std::string_view name) {
    // Ends plain fields here when remote fields are being listed, as that mode has no JSON to look
    // into.
    if (mode == Mode::ListRemote) return std::nullopt;
    if (!IsReading()) return Child((*json)[std::string(name)], name);
    const auto member = json->find(name);
    if (member == json->end()) return std::nullopt;
    // EndObject recognises members by address, so the tree must not change while its object is
    // being read.
    if (mode == Mode::ReadSettings) visited.push_back(&*member);
    return Child(*member, name);
}

bool Archive::Has(std::string_view name) const {
    return IsReading() && json->is_object() && json->contains(name);
}

// When writing, indexing one past the end makes the array grow by a null element, which the child
// then fills.
Archive Archive::Element(std::size_t position) {
    Json& elements = json->is_object() ? json->at(ValuesMember) : *json;
    return Child(elements[position], {}, position);
}

bool Archive::HasTag() const {
    return json->is_object() && json->contains(TypeMember);
}

bool Archive::IsTagOf(std::string_view type, std::string_view module) const {
    return json->at(TypeMember) == (IsSave() ? ObjectTag(type, module) : std::string(Unqualified(type)));
}

void Archive::WriteShortTag(std::string_view type) {
    (*json)[TypeMember] = Unqualified(type);
}

// A save without a tag is accepted; only a tag that differs is refused.
void Archive::Tag(const std::string& tag) {
    if (mode == Mode::WriteSave) (*json)[TypeMember] = tag;
    if (mode == Mode::ReadSave && HasTag() && json->at(TypeMember) != tag) Reject("expected the type " + tag);
}

bool Archive::BeginObject(std::string_view type, std::string_view module) {
    // Only a null node is replaced, because Pointer may already have written the short "$type"
    // into it.
    if (!IsReading() && json->is_null()) *json = Json::object();
    // A null member leaves the object's fields as they are, while a null root is rejected below.
    if (json->is_null() && parent) return false;
    if (!json->is_object()) Reject("expected an object");
    if (IsSave()) Tag(ObjectTag(type, module));
    return true;
}

void Archive::EndObject() const {
    if (mode != Mode::ReadSettings) return;
    for (const auto& member : json->items()) {
        const bool known = std::find(visited.begin(), visited.end(), &member.value()) != visited.end();
        if (!known && member.key() != TypeMember) Reject(fmt::format("unknown member \"{}\"", member.key()));
    }
}

std::size_t Archive::BeginList(std::size_t count, std::string_view elementType) {
    // Must come before the array is made: the tag turns the null node into an object, which then
    // takes "$values". In reading, a bare array passes as well, since it has no tag to compare.
    if (IsSave()) Tag(fmt::format("List<{}>", TagName(elementType)));
    if (!IsReading()) {
        (IsSave() ? (*json)[ValuesMember] : *json) = Json::array();
        return count;
    }
    if (json->is_null()) return 0;
    const Json& elements = IsSave() && json->contains(ValuesMember) ? json->at(ValuesMember) : *json;
    if (!elements.is_array()) Reject("expected a list");
    return elements.size();
}

void Archive::BeginNumbers(std::size_t count) {
    if (!IsReading()) return void(*json = Json::array());
    if (!json->is_array() || json->size() != count) Reject(fmt::format("expected {} numbers", count));
}

// When writing, the new object holds at most its tag, so no keys come back and the caller's
// reading loop does nothing.
std::vector<std::string> Archive::BeginMap(std::string_view keyType, std::string_view valueType) {
    if (!IsReading()) *json = Json::object();
    if (json->is_null()) return {};
    if (!json->is_object()) Reject("expected an object");
    if (IsSave()) Tag(fmt::format("Map<{}, {}>", TagName(keyType), TagName(valueType)));

    std::vector<std::string> keys;
    for (const auto& member : json->items()) {
        if (member.key() != TypeMember) keys.push_back(member.key());
    }
    return keys;
}

bool Archive::Present(bool hasValue) {
    // Without a value to write, the node is left as it is, which is null for a newly made member
    // or element.
    return IsReading() ? !json->is_null() : hasValue;
}

}  // namespace engine
