/*
 * Turns a template file into one plain JSON tree. File reads a template and puts in its arguments,
 * then Expand builds the node on top of the template it uses, which leads back to File for that
 * one. Overlay lays changes over an inherited node and expands the children they bring. Each
 * special member is taken out of the JSON as it is handled, so that it does not reach the result.
 * The depth counter is shared by the whole recursion.
 */
#include "engine/scene/template_expansion.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"

namespace engine {

namespace {

// A chain of sixteen files is allowed and the seventeenth fails, which also ends a template that
// uses itself.
constexpr int DeepestUse = 16;

// The fallback stands in only for an absent member; one that is present but null is returned as
// null.
Json Take(Json& object, std::string_view key, Json fallback = nullptr) {
    const auto member = object.find(key);
    if (member == object.end()) return fallback;
    Json value = std::move(*member);
    object.erase(member);
    return value;
}

/// Replaces each "$name" by its argument. A member whose argument is null is left out.
void Substitute(Json& value, const Json& arguments) {
    // Only a string that starts with the sign counts, and all of it is the name: "$price" is
    // replaced, "for $price" is kept. The argument keeps its JSON type, so a number stays a
    // number, and it is not searched for further names.
    if (value.is_string() && value.get_ref<const std::string&>().starts_with('$')) {
        const auto argument = arguments.find(value.get_ref<const std::string&>().substr(1));
        if (argument == arguments.end()) Fail("{} is not among the \"params\"", value.dump());
        value = *argument;
    } else if (value.is_structured()) {
        for (auto member = value.begin(); member != value.end();) {
            // Tells a parameter that became null from a null written in the template, which stays.
            // Elements of arrays are left out in the same way.
            const bool wasText = member->is_string();
            Substitute(*member, arguments);
            member = wasText && member->is_null() ? value.erase(member) : std::next(member);
        }
    }
}

/// The same search as `Node::TryFind`.
Json& FindNode(Json& root, std::string_view path) {
    if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
        return FindNode(FindNode(root, path.substr(0, slash)), path.substr(slash + 1));
    }
    // Searches level by level, so the node nearest to the root wins, and the root itself is not
    // tested. For "a/b" it finds "a" at any depth, then "b" at any depth below it. The loop goes
    // by index because the list grows meanwhile.
    std::vector<Json*> open{&root};
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (!open[i]->contains("children")) continue;
        for (Json& child : open[i]->at("children")) {
            if (child.value("name", "") == path) return child;
            open.push_back(&child);
        }
    }
    Fail("there is no node \"{}\" to set or fill", path);
}

class Expansion {
public:
    explicit Expansion(Assets& assets) : assets(assets), styles(assets.GetJson("theme/styles")) {}

    Json File(const std::string& key, const Json& arguments) {
        if (++depth > DeepestUse) Fail("templates use each other in a circle");
        Json node = assets.GetJson(key);
        Assets::Reading(key + ".json", [&] {
            // The "params" are both the list of allowed arguments and their defaults. An argument
            // that is not listed fails, so a misspelt name is noticed.
            Json values = Take(node, "params", Json::object());
            for (const auto& [name, value] : arguments.items()) {
                if (!values.contains(name)) Fail("it has no parameter \"{}\"", name);
                values[name] = value;
            }
            // This must come before Expand: the "with" of a nested template may itself hold
            // "$name", which has to be filled from this file's values.
            Substitute(node, values);
            Expand(node);
        });
        --depth;
        return node;
    }

private:
    void Expand(Json& node) {
        if (!node.is_object()) Fail("a node must be an object");
        const Json use = Take(node, "use");
        Json base = use.is_null() ? Json::object() : File(use.get<std::string>(), Take(node, "with", Json::object()));
        Json settings = Take(node, "set", Json::object());
        // "set" is applied before the node's own members, so its paths see only the inherited
        // nodes, and the node's own members win where both change the same field.
        for (auto& [path, changes] : settings.items()) Overlay(FindNode(base, path), changes);
        Overlay(base, node);
        node = std::move(base);
    }

    /// Lays a node's own members over those it inherits. Its children go into the inherited "slot", or to the end.
    void Overlay(Json& base, Json& changes) {
        // The children are taken out before the merge below, which would replace the inherited
        // array as a whole. The holder is looked up anew for each child, since adding to an array
        // may move its elements.
        for (Json& child : Take(changes, "children", Json::array())) {
            Expand(child);
            Json& holder = base.contains("slot") ? FindNode(base, base["slot"].get<std::string>()) : base;
            holder["children"].push_back(std::move(child));
        }
        for (auto& [type, fields] : changes.items()) {
            // `contains` is false for anything but an object, so members such as a name or a
            // number pass by.
            if (fields.contains("style")) ApplyStyle(type, fields);
        }
        // Merges objects member by member: a null removes what was inherited, and an array
        // replaces the inherited one.
        base.merge_patch(changes);
    }

    void ApplyStyle(const std::string& type, Json& fields) const {
        const auto style = Take(fields, "style").get<std::string>();
        if (!styles.contains(type) || !styles[type].contains(style))
            Fail("the theme has no {} style \"{}\"", type, style);
        Json styled = styles[type][style];
        // The node's own fields go over those of the style. With a style of size 20 and color red,
        // a node that gives size 30 keeps the red and gets 30.
        styled.update(fields);
        fields = std::move(styled);
    }

    Assets& assets;
    const Json& styles;
    int depth = 0;
};

}  // namespace

JsonPtr ExpandTemplate(Assets& assets, const std::string& key) {
    return std::make_shared<Json>(Expansion(assets).File(key, Json::object()));
}

}  // namespace engine
