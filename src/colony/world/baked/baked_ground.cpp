/*
 * Stores a location's ground as binary data and builds its visible nodes. Read and Write must keep
 * the same order: three places, the relax size, the scenery, then four meshes.
 */
#include "colony/world/baked/baked_ground.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace colony {

BakedGround BakedGround::Read(ByteReader& reader) {
    BakedGround ground;
    for (Vec3* place : {&ground.home, &ground.food, &ground.relaxZone}) *place = reader.Read<Vec3>();
    ground.relaxSize = reader.Read<float>();
    reader.ReadList(ground.scenery);
    // The list holds copies of the shared pointers, so assigning through them fills the meshes
    // that ground itself holds. Each pointer must therefore already own a mesh.
    for (const auto& each : {ground.mesh, ground.shadows, ground.water, ground.walkable}) *each = Mesh::Read(reader);
    return ground;
}

void BakedGround::Write(ByteWriter& writer) const {
    for (const Vec3 place : {home, food, relaxZone}) writer.Write(place);
    writer.Write(relaxSize);
    writer.WriteList(scenery);
    for (const auto& each : {mesh, shadows, water, walkable}) each->Write(writer);
}

void BakedGround::Show(Node& parent) const {
    const auto add = [&](const char* name, const std::shared_ptr<Mesh>& shown, const char* material) {
        // An empty mesh, such as the water of a dry location, gets no node. The walkable mesh is
        // not drawn at all.
        if (shown->vertices.empty()) return;
        parent.CreateChild(name).AddComponent<MeshRenderer>(shown, parent.GetEngine().assets.Get<Material>(material));
    };
    add("land", mesh, "materials/lit");
    add("shadows", shadows, "materials/shadow");
    add("water", water, "materials/water");
    parent.Instantiate(scenery);
}

}  // namespace colony
