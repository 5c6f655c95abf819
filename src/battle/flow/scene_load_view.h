#pragma once

#include "battle/fwd.h"
#include "core/flow/scene_loader.h"
#include "engine/scene/component.h"

namespace battle {

/// Shows a world scene's objects only while that scene is the active one: the arena and the colony stay loaded side
/// by side, and only one of them is seen.
class SceneLoadView : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(SceneLoader& sceneLoader);

    void EnableWorld();
    void DisableWorld();
    bool SceneActive() const { return sceneActive; }

    Event<> onWorldDisable;
    Event<> onWorldEnable;

protected:
    void OnLoad() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { changes.Reset(); }

private:
    void Follow(std::string_view activeScene);

    SceneType sceneType = SceneType::Battle;
    std::vector<std::string> worldObjectNames;
    std::vector<Handle<Node>> worldObjects;
    bool sceneActive = false;
    SceneLoader* loader = nullptr;
    Subscription changes;
};

}  // namespace battle

namespace battle {

/// Shows and hides the arena's world directly, for a flow that does not go through the active scene.
class BattleSceneLoadController {
public:
    explicit BattleSceneLoadController(SceneLoadView& sceneLoadView) : sceneLoadView(sceneLoadView) {}

    Task<> LoadBattleScene();
    Task<> UnloadBattleScene();

private:
    SceneLoadView& sceneLoadView;
};

}  // namespace battle
