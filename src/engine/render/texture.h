#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu_copy.h"

namespace engine {

/// A picture that shaders and images can show. Shared by whoever shows it. Set `filter` and `wrap` before first use.
class Texture {
public:
    enum class Filter { Point, Linear };
    enum class Wrap { Clamp, Repeat };

    explicit Texture(Bitmap pixels) : bitmap(std::move(pixels)), size(bitmap.size) {}
    virtual ~Texture() = default;
    /// Reads "<key>.png".
    static std::shared_ptr<Texture> Load(Assets& assets, const std::string& key);

    Int2 Size() const { return size; }
    /// Pixels from `min` up to but not including `max`.
    struct Area {
        Int2 min;
        Int2 max;
    };
    /// Has this part of the bitmap sent again, and no more, unless the texture is sent whole anyway.
    void MarkChanged(Area area);

    /// Empty in a render texture.
    Bitmap bitmap;
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;

    mutable GpuCopy gpu;
    /// What to send when `gpu` is stale. Neighbours are joined where that adds little, so they stay few.
    std::vector<Area> changed;

protected:
    explicit Texture(Int2 size) : size(size) {}

private:
    Int2 size;
};

/// A texture that cameras and blits draw into: 8 bits a channel, clear at first, no mipmaps.
class RenderTexture final : public Texture {
public:
    /// `depthBits` is 0, 16 or 24. A camera's picture is anti-aliased with `samples` above 1.
    explicit RenderTexture(Int2 size, int depthBits = 0, int samples = 1)
        : Texture(glm::max(size, Int2(1))), depthBits(depthBits), samples(samples) {}

    const int depthBits;
    const int samples;
};

}  // namespace engine
