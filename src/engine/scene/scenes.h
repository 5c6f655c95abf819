#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

enum class LoadMode { Single, Additive };

/// A load under way.
struct SceneLoad {
    /// Where the progress stops while activation is held back.
    static constexpr float ReadyProgress = 0.9f;

    std::string name;
    LoadMode mode = LoadMode::Additive;
    float progress = 0;
    bool allowActivation = true;
};

/// The loaded scenes. Loads and unloads take effect between frames, in the order they were asked for. A scene that
/// cannot be built is a broken installation: the error leaves `Engine::Frame` and ends the program.
class Scenes {
public:
    explicit Scenes(Engine& engine);

    /// The scene that lasts for the whole run. Its container is the parent of every other.
    Scene& Project() const { return *loaded.front(); }
    /// Opens the project scene with these installers.
    void OpenProject(std::function<void(Container&, Scene&)> install);

    void Define(SceneDefinition definition) { definitions.push_back(std::move(definition)); }
    /// Runs `install` after the installers of a defined scene, each time it loads: a test puts its own services in.
    void Extend(std::string_view name, std::function<void(Container&, Scene&)> install);
    /// Throws if no scene of this name is defined.
    std::shared_ptr<SceneLoad> Load(const std::string& name, LoadMode mode);
    void Unload(const std::string& name) { unloads.push_back(name); }

    /// Null unless it is loaded.
    Scene* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return loaded; }
    Scene* Active() const { return active.Get(); }
    /// False if that scene is not loaded.
    bool SetActive(std::string_view name);

    Event<Scene&, LoadMode> OnSceneLoaded;

private:
    friend class Engine;
    friend class Node;

    const SceneDefinition& DefinitionOf(const std::string& name) const;
    void AdvanceLoads();
    void Activate(const SceneLoad& load);
    void CloseAllBut(std::size_t kept);
    void DestroyLater(Node& node) { doomed.emplace_back(node); }
    void DestroyDoomed();

    Engine& engine;
    std::deque<SceneDefinition> definitions;
    std::vector<std::unique_ptr<Scene>> loaded;
    Handle<Scene> active;
    std::deque<std::shared_ptr<SceneLoad>> loads;
    std::vector<std::string> unloads;
    std::vector<Handle<Node>> doomed;
    /// Scratch space of `Node::RefreshActive`.
    std::vector<Component*> changed;
};

}  // namespace engine
