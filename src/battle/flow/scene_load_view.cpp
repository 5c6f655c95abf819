/*
 * Switches a fixed list of nodes on or off according to the active scene's name. Names are
 * resolved once on load; afterwards scene changes, the first start and direct calls all end in
 * `EnableWorld` or `DisableWorld`.
 */
#include "battle/flow/scene_load_view.h"

#include "engine/assets/archive.h"
#include "engine/engine.h"

namespace battle {

void SceneLoadView::Describe(Archive& archive) {
    archive.Field("sceneType", sceneType);
    archive.Field("worldObjects", worldObjectNames);
}

// The search begins at the topmost node, so the listed objects need not lie below this one.
void SceneLoadView::OnLoad() {
    Node& root = GetNode().Topmost();
    for (const std::string& name : worldObjectNames) {
        Node* found = root.Find(name);
        if (!found) Fail("SceneLoadView has no world object \"{}\"", name);
        worldObjects.emplace_back(found);
    }
}

void SceneLoadView::Construct(SceneLoader& sceneLoader) {
    loader = &sceneLoader;
}

void SceneLoadView::OnEnable() {
    changes =
        loader->OnSceneChange.Subscribe([this](SceneType active) { Follow(SceneLoader::GetSceneNameByType(active)); });
}

// The subscription reports only later changes, so the scene already active is applied here.
void SceneLoadView::Start() {
    const Scene* active = GetEngine().scenes.Active();
    Follow(active ? active->Name() : std::string_view());
}

void SceneLoadView::Follow(std::string_view activeScene) {
    if (activeScene == SceneLoader::GetSceneNameByType(sceneType)) {
        EnableWorld();
    } else {
        DisableWorld();
    }
}

// Handles whose node is gone are skipped. The flag changes after the event, so a listener still
// reads the old `SceneActive`. Repeated calls raise the event again.
void SceneLoadView::EnableWorld() {
    for (const Handle<Node>& node : worldObjects) {
        if (node) node->SetActive(true);
    }
    onWorldEnable();
    sceneActive = true;
}

void SceneLoadView::DisableWorld() {
    for (const Handle<Node>& node : worldObjects) {
        if (node) node->SetActive(false);
    }
    onWorldDisable();
    sceneActive = false;
}

}  // namespace battle

namespace battle {

// Finishes without suspending. The next scene change decides the visibility anew.
Task<> BattleSceneLoadController::LoadBattleScene() {
    sceneLoadView.EnableWorld();
    co_return;
}

Task<> BattleSceneLoadController::UnloadBattleScene() {
    sceneLoadView.DisableWorld();
    co_return;
}

}  // namespace battle
