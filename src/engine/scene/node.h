#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/di/container.h"
#include "engine/fwd.h"
#include "engine/math/math.h"

namespace engine {

/// An object of a scene: a name, a place in the hierarchy and in space, and components. Its parent owns it.
class Node final : public Tracked {
public:
    ~Node();

    std::string name;
    /// An index of `Layers`.
    int layer = 0;
    /// Its place in the world is changing. Not raised again until someone has asked where it is.
    Event<> OnMoved;

    Scene& GetScene() const { return *scene; }
    Engine& GetEngine() const { return *owner; }
    /// Null for a scene's root, which is no object of the scene but holds them all.
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    /// The ancestor that stands directly in the scene; this node, if it does.
    Node& Topmost();
    /// True for the node itself, too.
    bool IsBelow(const Node& ancestor) const;
    std::string FullPath() const;

    Node& CreateChild(std::string childName);
    /// A new child from the template "<key>.json", injected by this node's scene. `active` overrides the template's.
    Node& Instantiate(const std::string& key, std::optional<bool> active = {});
    template <class T>
    T& Instantiate(const std::string& key, std::optional<bool> active = {}) {
        return Instantiate(key, active).Get<T>();
    }
    void SetParent(Node& newParent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// It goes, with everything below it, after the late update of this frame.
    void Destroy();
    /// The same at once. Not for a node that has code running, or whose siblings are being walked.
    void DestroyNow();

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    void SetLayerRecursively(int newLayer);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    /// For a node of the interface, world space is screen pixels.
    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(WorldMatrix(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Null unless it is a node of the interface.
    RectTransform* TryRect() const { return rect; }
    RectTransform& GetRect() const;

    /// The new component is injected at once, and wakes if the node is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        T& component = Attach(std::make_unique<T>(std::forward<Args>(args)...));
        Bring(component);
        return component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    template <class T>
    T* TryGet() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        if (T* component = TryGet<T>()) return *component;
        Reject(fmt::format("has no {}", ShortTypeName<T>()));
    }
    /// These look at the node itself first, and at inactive nodes too.
    template <class T>
    T* TryGetInParents() const {
        T* own = TryGet<T>();
        return own || !parent ? own : parent->TryGetInParents<T>();
    }
    template <class T>
    T* TryGetInChildren() const {
        T* found = TryGet<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i) found = children[i]->TryGetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        Visit([&](Node& each) {
            if (T* component = each.TryGet<T>()) all.push_back(component);
        });
        return all;
    }
    /// Calls `visit` for this node and all below it, parents first.
    template <class Visitor>
    void Visit(Visitor&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->Visit(visit);
    }

    /// The nearest descendant of this name; "a/b" is the nearest "b" below the nearest "a". Null if there is none.
    Node* TryFind(std::string_view path) const;
    /// The same, or its component T. Never null: it throws an error with the template's file and the name.
    template <class T = Node>
    T* Find(std::string_view path) const {
        Node* found = TryFind(path);
        if (!found) Reject(fmt::format("has no node \"{}\"", path));
        if constexpr (std::is_same_v<T, Node>) {
            return found;
        } else {
            return &found->Get<T>();
        }
    }
    /// Throws an error that names this node and the file it came from.
    [[noreturn]] void Reject(std::string_view reason) const;

private:
    friend class ComponentRegistry;
    friend class RectTransform;
    friend class Scene;
    friend class Scenes;
    friend class Templates;
    friend class UiComponent;

    Node(Engine& engine, Scene& scene, std::string name);

    template <class T>
    T& Attach(std::unique_ptr<T> component) {
        T& attached = *component;
        Attach(std::move(component), TypeName<T>(),
               [](Component& self, Container& container) { container.Inject(static_cast<T&>(self)); });
        return attached;
    }
    void Attach(std::unique_ptr<Component> component, std::string_view type, void (*inject)(Component&, Container&));
    void Bring(Component& component);
    void LoadTree();
    void InjectTree();
    void RefreshActive();
    void MarkMoved();
    std::unique_ptr<Node> Detach();
    void EndTree();

    Engine* owner;
    Scene* scene;
    Node* parent = nullptr;
    RectTransform* rect = nullptr;
    /// The key of the template that it is the root of; the templates outlive every node.
    const std::string* source = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Node>> children;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix;
    mutable bool moved = true;
    bool activeSelf = true;
    bool activeInHierarchy = false;
};

}  // namespace engine
