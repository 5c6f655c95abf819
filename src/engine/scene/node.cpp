/*
 * Keeps the tree of nodes, their placement and their activity in step. Placement is lazy: setters
 * mark a branch as moved, and `WorldMatrix` recomputes when asked. Activity is eager:
 * `RefreshActive` flips a branch, then lets its components react. New components and templates are
 * loaded, then injected, then woken, and the last two wait until the scene is composed.
 */
#include "engine/scene/node.h"

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Node::Node(Engine& engine, Scene& scene, std::string name) : name(std::move(name)), owner(&engine), scene(&scene) {}

Node::~Node() = default;

Node& Node::Topmost() {
    return parent && parent->parent ? parent->Topmost() : *this;
}

bool Node::IsBelow(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

std::string Node::FullPath() const {
    return parent ? parent->FullPath() + "/" + name : name;
}

void Node::Reject(std::string_view reason) const {
    // Climbs to the nearest template root, so the error names the file that holds this node;
    // without one, the prefix is left out.
    const Node* root = this;
    while (!root->source && root->parent) root = root->parent;
    Fail("{}\"{}\" {}", root->source ? *root->source + ".json: " : "", name, reason);
}

Node& Node::CreateChild(std::string childName) {
    Node& child = *children.emplace_back(new Node(*owner, *scene, std::move(childName)));
    child.parent = this;
    child.layer = layer;
    child.activeInHierarchy = activeInHierarchy;
    if (rect) child.AddComponent<RectTransform>();
    return child;
}

Node& Node::Instantiate(const std::string& key, std::optional<bool> active) {
    Node& child = owner->templates.Build(key, *this);
    // Set directly and not through `SetActive`, so that no hook runs before the branch is
    // injected; `RefreshActive` below wakes it.
    child.activeSelf = active.value_or(child.activeSelf);
    try {
        if (scene->IsComposed()) child.InjectTree();
    } catch (...) {
        child.DestroyNow();
        throw;
    }
    child.RefreshActive();
    return child;
}

// Needs a parent, so it is not for a scene's root. `parent` keeps its old value, which
// `SetSiblingIndex` relies on to put the node back.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Node::SetParent(Node& newParent, bool keepWorldPlacement) {
    if (&newParent == parent) return;
    if (newParent.IsBelow(*this)) Reject("cannot become its own descendant");
    // The world placement must be read while the old parent still counts.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    newParent.children.push_back(Detach());
    parent = &newParent;
    if (scene != newParent.scene) Visit([&](Node& each) { each.scene = newParent.scene; });
    MarkMoved();
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 above = parent->WorldScale();
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. If the parent is flat
        // on some axis there is nothing to divide by, and the local scale stays.
        if (above.x * above.y * above.z != 0) SetLocalScale(scale / above);
    }
    RefreshActive();
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent->children;
    // The index counts places after the node was taken out: among three siblings, 9 is clamped to
    // 2, the last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Node::Destroy() {
    owner->scenes.DestroyLater(*this);
}

void Node::EndTree() {
    // Disables the whole branch first, so each `OnDisable` comes before any `OnDestroy` here, and
    // all nodes still exist while those run.
    SetActive(false);
    Visit([](Node& each) {
        for (const auto& component : each.components) component->End();
    });
}

void Node::DestroyNow() {
    EndTree();
    // Dropping the returned pointer deletes this node and its branch, so nothing may use `this`
    // afterwards.
    Detach();
}

void Node::SetActive(bool active) {
    activeSelf = active;
    RefreshActive();
}

void Node::RefreshActive() {
    if (activeInHierarchy == (activeSelf && (!parent || parent->activeInHierarchy))) return;

    // The whole branch changes before any hook runs, and hooks are free to rearrange it.
    const auto first = static_cast<std::ptrdiff_t>(owner->scenes.changed.size());
    auto& changed = owner->scenes.changed;
    const auto flip = [&](auto& self, Node& node) -> void {
        node.activeInHierarchy = !node.activeInHierarchy;
        for (const auto& component : node.components) changed.push_back(component.get());
        for (const auto& child : node.children) {
            // A child that is switched off itself was inactive and stays so, with all below it.
            if (child->activeSelf) self(self, *child);
        }
    };
    flip(flip, *this);
    // Hooks may call `RefreshActive` again, which adds to the same list and cuts it back to where
    // it began. Entries are therefore reached by index, as the list can move in memory, and this
    // call removes only what lies from `first` on.
    for (std::size_t i = first; i < changed.size(); ++i) changed[i]->RefreshState();
    changed.resize(first);
}

void Node::SetLayerRecursively(int newLayer) {
    Visit([&](Node& each) { each.layer = newLayer; });
}

void Node::MarkMoved() {
    // `WorldMatrix` cleans the parents before the node, so below a marked node nothing is clean
    // and the walk can stop.
    if (std::exchange(moved, true)) return;
    OnMoved();
    for (const auto& child : children) child->MarkMoved();
}

void Node::SetLocalPosition(Vec3 position) {
    if (rect) rect->FollowNode(Vec2(position));
    localPosition = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
}

const Mat4& Node::WorldMatrix() const {
    if (moved) {
        worldMatrix = Compose(localPosition, localRotation, localScale);
        if (parent) worldMatrix = parent->WorldMatrix() * worldMatrix;
        moved = false;
    }
    return worldMatrix;
}

Quat Node::Rotation() const {
    // Multiplied up the chain and not taken from the matrix, where scale is mixed in.
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The conjugate is the inverse only for unit quaternions, so rotations must stay normalized.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 basis(WorldMatrix());
    // With a position of 3 and a scale of 2, world 5 becomes local 1. A flattened basis has no
    // inverse, so every point then gives zero.
    return glm::determinant(basis) == 0 ? Vec3(0) : glm::inverse(basis) * (world - Position());
}

RectTransform& Node::GetRect() const {
    if (!rect) Reject("is no node of the interface");
    return *rect;
}

void Node::Attach(std::unique_ptr<Component> component, std::string_view type, void (*inject)(Component&, Container&)) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.node = this;
    attached.typeName = type;
    attached.inject = inject;
    attached.tasks.Attach(owner->scheduler);
    // Comes last, so that the hook can already use its node, type name and tasks.
    attached.OnAttach();
}

void Node::Bring(Component& component) {
    component.OnLoad();
    if (!scene->IsComposed()) return;  // The scene injects everything when its installers have run.
    component.EnsureInjected();
    // Does nothing before injection, so it has to follow `EnsureInjected`.
    component.RefreshState();
}

void Node::LoadTree() {
    // Children first, so that a view can already use the widgets it finds. What they add has loaded itself.
    for (std::size_t i = 0, count = children.size(); i < count; ++i) children[i]->LoadTree();
    for (std::size_t i = 0, count = components.size(); i < count; ++i) components[i]->OnLoad();
}

void Node::InjectTree() {
    Visit([](Node& each) {
        // The size is read on every pass, so components added during injection are reached too;
        // those already injected return at once.
        for (std::size_t i = 0; i < each.components.size(); ++i) each.components[i]->EnsureInjected();
    });
}

Node* Node::TryFind(std::string_view path) const {
    if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
        // Settles on the nearest match for the first part: if that "a" has no "b" below it, "a/b"
        // is null even when another "a" has one.
        const Node* above = TryFind(path.substr(0, slash));
        return above ? above->TryFind(path.substr(slash + 1)) : nullptr;
    }
    // The list is a queue that grows while it is read, so nodes are searched level by level.
    std::vector<const Node*> open{this};
    for (std::size_t i = 0; i < open.size(); ++i) {
        for (const auto& child : open[i]->children) {
            if (child->name == path) return child.get();
            open.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace engine
