#include "engine/render/texture.h"

#include "engine/assets/assets.h"

namespace engine {

std::shared_ptr<Texture> Texture::Load(Assets& assets, const std::string& key) {
    const std::string bytes = assets.Read(key + ".png");
    return std::make_shared<Texture>(Assets::Reading(key + ".png", [&] { return Bitmap::FromPng(bytes); }));
}

}  // namespace engine
