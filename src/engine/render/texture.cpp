#include "engine/render/texture.h"

#include "engine/assets/assets.h"

namespace engine {

std::shared_ptr<Texture> Texture::Load(Assets& assets, const std::string& key) {
    const std::string bytes = assets.Read(key + ".png");
    return std::make_shared<Texture>(Assets::Reading(key + ".png", [&] { return Bitmap::FromPng(bytes); }));
}

void Texture::MarkChanged(Area area) {
    if (!std::exchange(gpu.stale, true)) changed.clear();
    const auto pixels = [](const Area& each) {
        const Int2 size = each.max - each.min;
        return static_cast<long>(size.x) * size.y;
    };
    // Each area is sent in a call of its own, so two that lie close together are sent as the one around both.
    constexpr long SpareSent = 4096;
    while (true) {
        const auto joined = [&](const Area& each) {
            return Area{glm::min(each.min, area.min), glm::max(each.max, area.max)};
        };
        const auto near = std::find_if(changed.begin(), changed.end(), [&](const Area& each) {
            return pixels(joined(each)) <= pixels(each) + pixels(area) + SpareSent;
        });
        if (near == changed.end()) break;
        area = joined(*near);
        changed.erase(near);
    }
    changed.push_back(area);
}

}  // namespace engine
