/*
 * Bakes a colour grade into a strip of 32 tiles, each 32 by 32 pixels, by running Grade::Apply on
 * evenly spaced colours.
 */
#include "bake/grade/grade_recipe.h"

#include "engine/render/bitmap.h"

namespace bake {

namespace {

constexpr int Steps = 32;

struct Grade {
    float saturation = 1;
    float contrast = 1;
    /// What black and white become.
    Color shadows = Color::Black();
    Color highlights;

    void Describe(Archive& archive) {
        archive.Field("saturation", saturation);
        archive.Field("contrast", contrast);
        archive.Field("shadows", shadows);
        archive.Field("highlights", highlights);
    }

    Color Apply(Vec3 color) const {
        // The weights add up to 1, so a grey colour keeps its value at any saturation.
        const Vec3 grey(glm::dot(color, Vec3(0.3f, 0.59f, 0.11f)));
        // Contrast turns about the middle: at 2, a value of 0.6 becomes 0.7.
        color = glm::clamp((LerpUnclamped(grey, color, saturation) - 0.5f) * contrast + 0.5f, 0.f, 1.f);
        return Color::From(glm::mix(shadows.ToVec4(), highlights.ToVec4(), Vec4(color, 1)));
    }
};

}  // namespace

void BakeGrade(Job& job) {
    Grade grade;
    job.Fill(job.source, grade);
    Bitmap table({Steps * Steps, Steps});
    for (int y = 0; y < table.size.y; ++y) {
        for (int x = 0; x < table.size.x; ++x) {
            // Red runs along a tile, green down it and blue from tile to tile: pixel (70, 5)
            // stands for (6, 5, 2) / 31.
            table.At(x, y) = grade.Apply(Vec3(Int3(x % Steps, y, x / Steps)) / (Steps - 1.f)).ToBytes();
        }
    }
    job.Write(job.key + ".png", table.ToPng());
}

}  // namespace bake
