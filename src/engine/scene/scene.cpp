/*
 * Builds a scene's content, installs and injects its services, and only then activates the root;
 * closing disposes of the container before ending the nodes.
 */
#include "engine/scene/scene.h"

#include "engine/engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, std::vector<Container*> parents)
    : root(new Node(engine, *this, std::move(name))),
      container(std::make_unique<Container>(engine.log, std::move(parents))) {
    root->activeSelf = false;
}

Scene::~Scene() = default;

void Scene::Open(const SceneDefinition& definition) {
    if (!definition.content.empty()) GetEngine().templates.Build(definition.content, *root);
    if (definition.install) definition.install(*container, *this);
    // Set before injecting, so nodes added from here on are injected at once.
    composed = true;
    root->InjectTree();
    container->CreateEager();
    root->SetActive(true);
    container->Initialize();
}

void Scene::Close() {
    container->Dispose();
    root->EndTree();
}

}  // namespace engine
