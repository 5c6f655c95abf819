/*
 * Shows a stage either as one merged mesh or as separate pieces, and keeps the lists of free and
 * delivered ones. UnCombineGroup unpacks the stage, and Init subscribes to each piece, so that its
 * events update those lists and are passed on as the group's own. LoadGroup indexes the unpacked
 * pieces, so it must come after UnCombineGroup.
 */
#include "colony/world/food/food_particle_group.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace colony {

Node& FoodParticleGroup::AddMesh(std::string name, const std::shared_ptr<Mesh>& mesh, const std::string& material) {
    Node& node = GetNode().CreateChild(std::move(name));
    // An empty mesh still gets a node, without a renderer, so callers can parent to the result
    // either way.
    if (!mesh->vertices.empty()) node.AddComponent<MeshRenderer>(mesh, GetEngine().assets.Get<Material>(material));
    return node;
}

void FoodParticleGroup::CombineGroup() {
    combinedMesh = AddMesh("combined", level.Combined(stage), "materials/food");
}

void FoodParticleGroup::UnCombineGroup() {
    if (combinedMesh) combinedMesh->SetActive(false);
    const BakedStage baked = level.Unpack(stage);
    bed = AddMesh("bed", baked.bed, "materials/food");
    AddMesh("shadow", baked.shadow, "materials/shadow").SetParent(*bed);
    Init(baked);
}

void FoodParticleGroup::HideBed() {
    if (bed) bed->Destroy();
}

void FoodParticleGroup::Init(const BakedStage& baked) {
    for (const BakedPiece& piece : baked.pieces) {
        // The list's size before the piece is added becomes its child index, so an index from a
        // save or a neighbour list is also a position in particles.
        auto& particle =
            GetNode().CreateChild("piece").AddComponent<FoodParticle>(piece, static_cast<int>(particles.size()));
        particles.emplace_back(particle);
        nonSelectedParticles.push_back(&particle);
        subscriptions +=
            particle.OnFoodSelected.Subscribe([this](auto& taken) { std::erase(nonSelectedParticles, &taken); });
        subscriptions += particle.OnFoodTaken.Subscribe([this](auto& taken) { OnParticleTaken(taken.ChildIndex()); });
        subscriptions += particle.OnFoodCollected.Subscribe([this](auto& delivered) { FoodCollected(delivered); });
    }
    // A second pass, because a piece may have neighbours that were created after it.
    for (const auto& particle : particles) {
        std::vector<Handle<FoodParticle>> neighbours;
        for (const int index : baked.pieces[particle->ChildIndex()].neighbours) neighbours.push_back(particles[index]);
        particle->SetNeighbours(std::move(neighbours));
    }
}

FoodParticle* FoodParticleGroup::GetFoodParticle() {
    return nonSelectedParticles.empty() ? nullptr : GetEngine().random.Pick(nonSelectedParticles);
}

void FoodParticleGroup::LoadGroup(const std::vector<int>& collected) {
    for (const int index : collected) {
        // The IsCollected test also drops a repeated index, which would otherwise be counted twice
        // and end the stage one piece early.
        if (index < 0 || index >= ParticleCount() || !particles[index] || particles[index]->IsCollected()) continue;
        // SetCollected does not raise OnFoodSelected or OnFoodCollected, so both lists are updated
        // by hand here.
        std::erase(nonSelectedParticles, particles[index].Get());
        collectedParticles.push_back(index);
        particles[index]->SetCollected();
    }
}

void FoodParticleGroup::FoodCollected(FoodParticle& piece) {
    collectedParticles.push_back(piece.ChildIndex());
    // Until now the piece hung from its carrier and would have gone on moving with it.
    piece.GetNode().SetParent(GetNode());
    // In this order, so that the last piece of a level is paid before the world lets go of the level.
    OnParticleCollected();
    if (std::ssize(collectedParticles) == ParticleCount()) OnGroupCollected();
}

}  // namespace colony
