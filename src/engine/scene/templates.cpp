/*
 * Builds live nodes from expanded templates. Build takes the description from a cache, hangs a new
 * root below the parent and lets Fill work down the tree, setting each node's own fields, then its
 * components, then its children. The first letter of a member decides whether it is a component.
 * Components are made by the attachers of the registry and filled from the JSON. An error on the
 * way destroys the half-built root and is thrown again with the name of the file.
 */
#include "engine/scene/templates.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/scene/template_expansion.h"

namespace engine {

namespace {

/// The members of a template's node that belong to the node itself.
struct NodeFields {
    // Must name the same members as Describe: one missing here would also be taken for a field of
    // the `RectTransform`.
    static constexpr std::string_view Names[] = {"name", "active", "layer", "position", "rotation", "scale"};

    std::string name;
    bool active = true;
    std::string layer;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1};

    void Describe(Archive& archive) {
        archive.Field("name", name);
        archive.Field("active", active);
        archive.Field("layer", layer);
        archive.Field("position", position);
        archive.Field("rotation", rotation);
        archive.Field("scale", scale);
    }
};

// The cast matters, as std::isupper is undefined for a negative char.
bool IsComponent(const std::string& member) {
    return !member.empty() && std::isupper(static_cast<unsigned char>(member.front()));
}

/// Any other lower-case member is short for a field of the node's `RectTransform`.
bool IsRectField(const std::string& member) {
    // Whatever is not known counts, so a misspelt "activ" ends up among the fields of the
    // `RectTransform`.
    return !IsComponent(member) && member != "children" && member != "slot" &&
           std::find(std::begin(NodeFields::Names), std::end(NodeFields::Names), member) == std::end(NodeFields::Names);
}

}  // namespace

// Entries stay in place in a std::map, so nodes can point at their key as `source`. Entry has to
// match the map's element type exactly, or the returned reference would be to a temporary. If the
// expansion throws, nothing is stored and the next call tries again.
const Templates::Entry& Templates::Expanded(const std::string& key) {
    const auto known = expanded.find(key);
    return known != expanded.end() ? *known : *expanded.emplace(key, ExpandTemplate(assets, key)).first;
}

Node& Templates::Build(const std::string& key, Node& parent) {
    const auto& [source, description] = Expanded(key);
    // The root joins its parent before it is filled, because Fill reads the parent's layer and
    // rect.
    Node& root = *parent.children.emplace_back(new Node(parent.GetEngine(), parent.GetScene(), ""));
    root.parent = &parent;
    root.source = &source;
    try {
        Fill(root, *description);
        // A root without a name is called after its file: "ui/shop/row" gives "row".
        if (root.name.empty()) root.name = Path(key).filename().string();
        // Runs once the whole tree is filled, not node by node.
        root.LoadTree();
    } catch (const std::exception& error) {
        root.DestroyNow();
        // The file is put in front only if the message does not start with it already.
        const std::string file = key + ".json: ";
        Fail("{}{}", std::string_view(error.what()).starts_with(file) ? "" : file, error.what());
    }
    return root;
}

void Templates::Fill(Node& node, Json& description) {
    NodeFields fields;
    Archive(Archive::Mode::ReadLenient, description).Value(fields);
    node.name = std::move(fields.name);
    node.activeSelf = fields.active;
    // Without a layer of its own, a node takes that of its parent, which is set by then because
    // parents are filled before their children.
    node.layer = fields.layer.empty() ? node.parent->layer : node.GetEngine().layers.IndexOf(fields.layer);
    node.localPosition = fields.position;
    node.localRotation = Euler(fields.rotation);
    node.localScale = fields.scale;

    Json rect = Json::object();
    for (const auto& [member, value] : description.items()) {
        if (IsRectField(member)) rect[member] = value;
    }
    // A node gets a `RectTransform` if its parent has one or if it gives any field for it. It is
    // added before the other components, so they find it in place.
    if (node.parent->rect || !rect.empty()) AddComponent(node, "RectTransform", rect);
    for (const auto& [member, value] : description.items()) {
        if (IsComponent(member)) AddComponent(node, member, value);
    }

    if (!description.contains("children")) return;
    for (Json& childDescription : description["children"]) {
        Node& child = *node.children.emplace_back(new Node(node.GetEngine(), node.GetScene(), ""));
        child.parent = &node;
        Fill(child, childDescription);
    }
}

// The attacher puts the component on the node, and the archive then fills the object it returns.
// An error in a field is reported through the node, with the component's type in front.
void Templates::AddComponent(Node& node, const std::string& type, Json& fields) {
    const auto attacher = registry.attachers.find(type);
    if (attacher == registry.attachers.end()) node.Reject("names the unknown component " + type);
    try {
        Archive(Archive::Mode::ReadSettings, fields, &assets.GetPalette()).Object(attacher->second(node), type);
    } catch (const std::exception& error) {
        node.Reject(fmt::format("{}: {}", type, error.what()));
    }
}

}  // namespace engine
