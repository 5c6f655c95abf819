#pragma once

#include "colony/fwd.h"
#include "engine/render/mesh.h"

/// A small coloured mesh at a third of its usual size: a level has thousands, and may have to be downloaded.
namespace colony {

/// Throws if the mesh reaches further than 16 units from its origin, or has more than 65,536 vertices.
void WritePacked(ByteWriter& writer, const Mesh& mesh);
/// Throws unless the bytes are a sound mesh.
std::shared_ptr<Mesh> ReadPacked(ByteReader& reader);

}  // namespace colony
