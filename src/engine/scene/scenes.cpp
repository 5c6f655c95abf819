/*
 * Keeps the list of loaded scenes and changes it between frames. Load and Unload only queue a
 * request, and AdvanceLoads carries it out, unloads before loads. A load is first prepared and
 * then activated, which looks up the parent containers, builds the scene and opens it. The project
 * scene stands at the front of the list from construction on, so the code that closes scenes
 * counts from there. Nodes to be destroyed are queued too and go in DestroyDoomed.
 */
#include "engine/scene/scenes.h"

#include "engine/engine.h"

namespace engine {

Scenes::Scenes(Engine& engine) : engine(engine) {
    loaded.push_back(std::make_unique<Scene>(engine, "Project", std::vector<Container*>()));
}

void Scenes::OpenProject(std::function<void(Container&, Scene&)> install) {
    Project().Open({.install = std::move(install)});
}

const SceneDefinition& Scenes::DefinitionOf(const std::string& name) const {
    for (const SceneDefinition& definition : definitions) {
        if (definition.name == name) return definition;
    }
    Fail("There is no scene \"{}\"", name);
}

// Wraps the installer already there, so several calls for one scene run in the order they were
// made. A definition may have no installer of its own, hence the test of `own`.
void Scenes::Extend(std::string_view name, std::function<void(Container&, Scene&)> install) {
    for (SceneDefinition& definition : definitions) {
        if (definition.name != name) continue;
        definition.install = [own = std::move(definition.install), install = std::move(install)](Container& container,
                                                                                                 Scene& scene) {
            if (own) own(container, scene);
            install(container, scene);
        };
        return;
    }
    Fail("There is no scene \"{}\"", name);
}

// The name is looked up at once, so an unknown scene throws at the caller and not frames later.
// The caller shares the SceneLoad with the queue and can watch its progress or hold back its
// activation.
std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name, LoadMode mode) {
    return loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{DefinitionOf(name).name, mode}));
}

Scene* Scenes::Find(std::string_view name) const {
    for (const auto& scene : loaded) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

bool Scenes::SetActive(std::string_view name) {
    Scene* scene = Find(name);
    if (scene) active = scene;
    return scene != nullptr;
}

void Scenes::AdvanceLoads() {
    // The list is swapped out first, so an unload asked for while a scene closes waits for the
    // next call.
    for (const std::string& name : std::exchange(unloads, {})) {
        Scene* scene = Find(name);
        if (!scene) continue;
        scene->Close();
        std::erase_if(loaded, [&](const auto& each) { return each.get() == scene; });
    }

    // One step a frame keeps the loading screen moving.
    if (loads.empty()) return;
    // The copy of the pointer keeps the load alive after it leaves the queue. One call brings it
    // to 0.9, a later one activates it and sets 1. A load with allowActivation off stays in front
    // and holds up those behind it.
    const std::shared_ptr<SceneLoad> load = loads.front();
    if (load->progress < SceneLoad::ReadyProgress) {
        const std::string& content = DefinitionOf(load->name).content;
        if (!content.empty()) engine.templates.Prepare(content);
        load->progress = SceneLoad::ReadyProgress;
    } else if (load->allowActivation) {
        loads.pop_front();
        Activate(*load);
        load->progress = 1;
    }
}

void Scenes::Activate(const SceneLoad& load) {
    // This comes before the parents are looked up, so a scene loaded as Single finds no scene but
    // the project to use as a parent.
    if (load.mode == LoadMode::Single) CloseAllBut(1);

    // The reference stays good if an installer defines further scenes, as a deque does not move
    // its elements on push_back.
    const SceneDefinition& definition = DefinitionOf(load.name);
    std::vector<Container*> parents;
    for (const std::string& name : definition.parents) {
        if (!Find(name)) Fail("The scene \"{}\" needs \"{}\" to be loaded first", load.name, name);
        parents.push_back(&Find(name)->GetContainer());
    }
    parents.push_back(&Project().GetContainer());

    // The scene is in the list, and active if none was, before it opens, so code that runs during
    // Open can already find it.
    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(engine, load.name, std::move(parents)));
    if (!active) active = scene;
    scene.Open(definition);
    OnSceneLoaded(scene, load.mode);
}

// Goes from the newest to the oldest, so a scene is closed and freed before those whose containers
// are its parents. With three loaded and `kept` 1, it closes the third, then the second, and
// leaves the project.
void Scenes::CloseAllBut(std::size_t kept) {
    // All are closed before any is freed: an earlier scene may hold on to a service of a later one.
    for (std::size_t i = loaded.size(); i > kept; --i) loaded[i - 1]->Close();
    while (loaded.size() > kept) loaded.pop_back();
}

void Scenes::DestroyDoomed() {
    // Destroying a node may doom others, so this repeats until a round adds none. A handle is
    // tested because its node may have gone with an earlier one.
    while (!doomed.empty()) {
        for (const Handle<Node>& node : std::exchange(doomed, {})) {
            if (node) node->DestroyNow();
        }
    }
}

}  // namespace engine
