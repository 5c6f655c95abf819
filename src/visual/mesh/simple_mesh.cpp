/*
 * Collects vertex data in pieces and copies the whole into an engine mesh, leaving the collected
 * lists as they were.
 */
#include "visual/mesh/simple_mesh.h"

namespace visual {

void SimpleMesh::AddTris(const Indices& indices, bool absoluteIndex) {
    // With 4 vertices held, a relative index of 2 becomes 6, and an absolute one stays 2.
    const std::size_t first = absoluteIndex ? 0 : VCount();
    for (const std::uint32_t index : indices) tris.push_back(first + index);
}

void SimpleMesh::AddUV(const std::vector<Vec4>& list, std::size_t index) {
    if (index >= uvs.size()) uvs.resize(index + 1);
    uvs[index].insert(uvs[index].end(), list.begin(), list.end());
}

std::shared_ptr<Mesh> SimpleMesh::ToMesh(std::shared_ptr<Mesh> mesh) const {
    if (!mesh) mesh = std::make_shared<Mesh>();
    mesh->Clear();
    mesh->name = name;
    mesh->vertices = vertices;
    mesh->Triangles() = tris;
    mesh->normals = normals;
    mesh->colors = colors;
    mesh->uvs = uvs;
    return mesh;
}

}  // namespace visual
