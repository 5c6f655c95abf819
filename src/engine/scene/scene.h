#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace engine {

/// How a scene is made.
struct SceneDefinition {
    std::string name;
    /// The key of the template that holds its objects; empty for none.
    std::string content;
    /// Loaded scenes whose bindings it may use, besides the project's.
    std::vector<std::string> parents;
    /// Its installers. The objects stand by then, inactive and not yet injected.
    std::function<void(Container&, Scene&)> install;
};

/// A loaded scene: its objects, and the container that serves them. `Scenes` owns it.
class Scene final : public Tracked {
public:
    Scene(Engine& engine, std::string name, std::vector<Container*> parents);
    ~Scene();

    const std::string& Name() const { return root->name; }
    Engine& GetEngine() const { return root->GetEngine(); }
    Node& Root() const { return *root; }
    Container& GetContainer() const { return *container; }
    /// Whether its installers have run, so that new components can be injected.
    bool IsComposed() const { return composed; }

    /// Binds a T that is constructed as any other, filled from the settings file "<key>.json" and then injected.
    template <class T>
    Binder<T> BindSettings(std::string key) {
        return container->BindFactory<T>([this, key] {
            auto settings = container->New<T>();
            container->Resolve<Assets>().Fill(key, *settings);
            return settings;
        });
    }
    /// Binds the first component of this type among the scene's objects, active or not.
    template <class T>
    Binder<T> BindComponent() {
        return container->BindLookup<T>([this]() -> T& {
            if (T* component = root->TryGetInChildren<T>()) return *component;
            root->Reject(fmt::format("holds no {}", ShortTypeName<T>()));
        });
    }
    /// Binds a component on a new object of its own.
    template <class T>
    Binder<T> BindNewComponent() {
        return container->BindLookup<T>(
            [this]() -> T& { return root->CreateChild(std::string(ShortTypeName<T>())).template AddComponent<T>(); });
    }
    /// Binds the component of a new instance of a template.
    template <class T>
    Binder<T> BindTemplate(std::string key) {
        return container->BindLookup<T>([this, key]() -> T& { return root->Instantiate<T>(key); });
    }

private:
    friend class Scenes;

    /// Builds the objects, runs the installers, injects, creates the eager bindings, wakes, initialises.
    void Open(const SceneDefinition& definition);
    void Close();

    std::unique_ptr<Node> root;
    std::unique_ptr<Container> container;
    bool composed = false;
};

}  // namespace engine
