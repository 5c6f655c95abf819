/*
 * Swaps the nest at the home node for that of a skin. Spawn goes back to the default nest at once,
 * then starts a task that downloads the bundle, loads the mesh and hides the default nest only
 * when the skin's own stands. Init must run first, since Spawn does nothing without a home.
 */
#include "colony/ants/ant_nest.h"

#include "colony/world/content/content_delivery.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace colony {

void AntNest::Init(Node& newHome, std::function<void()> onChange) {
    home = newHome;
    defaultNest = newHome.Children().empty() ? nullptr : newHome.Children().front().get();
    onChangeNest = std::move(onChange);
}

void AntNest::Spawn(AntSkin skin, bool forced) {
    if (!home || (currentSkin == skin && !forced)) return;
    currentSkin = skin;
    // Left running, an older task could still place its nest beside the new one.
    tasks.CancelAll();
    if (skinNest) skinNest->Destroy();
    if (defaultNest) defaultNest->SetActive(true);

    const SkinReference* reference = AntSkinsContainer::Find(skinsContainer.skins, skin);
    if (!reference || reference->nestReference.empty()) return onChangeNest();
    tasks.Run(PlaceSkinNest(reference->nestReference));
}

Task<> AntNest::PlaceSkinNest(std::string bundle) {
    if (!co_await delivery.Download({bundle}) || !home) {
        // Forgetting the skin lets the next Spawn for it pass the check for an unchanged skin.
        currentSkin.reset();
        co_return;
    }
    const auto mesh = co_await delivery.LoadAs<Mesh>(bundle);
    skinNest = home->CreateChild("skinNest");
    skinNest->SetLocalPosition(skinHoleLocalPosition);
    skinNest->SetLocalRotation(Euler(skinHoleLocalEulerAngles));
    skinNest->AddComponent<MeshRenderer>(mesh, home->GetEngine().assets.Get<Material>("materials/lit"));
    if (defaultNest) defaultNest->SetActive(false);
    onChangeNest();
}

}  // namespace colony
