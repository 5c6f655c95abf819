#include "colony/world/food/food_particle_group.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace colony {

Node& FoodParticleGroup::AddMesh(std::string name, const std::shared_ptr<Mesh>& mesh, const std::string& material) {
    Node& node = GetNode().CreateChild(std::move(name));
    if (!mesh->vertices.empty()) node.AddComponent<MeshRenderer>(mesh, GetEngine().assets.Get<Material>(material));
    return node;
}

void FoodParticleGroup::CombineGroup() {
    combinedMesh = AddMesh("combined", stage.combined, "materials/food");
}

void FoodParticleGroup::UnCombineGroup() {
    if (combinedMesh) combinedMesh->SetActive(false);
    bed = AddMesh("bed", stage.bed, "materials/food");
    AddMesh("shadow", stage.shadow, "materials/shadow").SetParent(*bed);
    Init();
}

void FoodParticleGroup::HideBed() {
    if (bed) bed->SetActive(false);
}

void FoodParticleGroup::Init() {
    for (const BakedPiece& baked : stage.pieces) {
        auto& piece =
            GetNode().CreateChild("piece").AddComponent<FoodParticle>(baked, static_cast<int>(particles.size()));
        particles.emplace_back(piece);
        nonSelectedParticles.push_back(&piece);
        subscriptions +=
            piece.OnFoodSelected.Subscribe([this](auto& taken) { std::erase(nonSelectedParticles, &taken); });
        subscriptions += piece.OnFoodTaken.Subscribe([this](auto& taken) { OnParticleTaken(taken.ChildIndex()); });
        subscriptions += piece.OnFoodCollected.Subscribe([this](auto& delivered) { FoodCollected(delivered); });
    }
    for (const auto& piece : particles) {
        std::vector<Handle<FoodParticle>> neighbours;
        for (const int index : stage.pieces[piece->ChildIndex()].neighbours) neighbours.push_back(particles[index]);
        piece->SetNeighbours(std::move(neighbours));
    }
}

FoodParticle* FoodParticleGroup::GetFoodParticle() {
    return nonSelectedParticles.empty() ? nullptr : GetEngine().random.Pick(nonSelectedParticles);
}

void FoodParticleGroup::LoadGroup(const std::vector<int>& collected) {
    for (const int index : collected) {
        if (index < 0 || index >= ParticleCount() || particles[index]->IsCollected()) continue;
        std::erase(nonSelectedParticles, particles[index].Get());
        collectedParticles.push_back(index);
        particles[index]->SetCollected();
    }
}

void FoodParticleGroup::FoodCollected(FoodParticle& piece) {
    collectedParticles.push_back(piece.ChildIndex());
    piece.GetNode().SetParent(GetNode());
    // In this order, so that the last piece of a level is paid before the world lets go of the level.
    OnParticleCollected();
    if (std::ssize(collectedParticles) == ParticleCount()) OnGroupCollected();
}

}  // namespace colony
