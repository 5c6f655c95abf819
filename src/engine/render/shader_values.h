#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/fwd.h"
#include "engine/math/color.h"

namespace engine {

/// Uniforms by name, and keywords, which a shader sees as `#define`s. A shader takes each uniform from its material,
/// else from the globals; one that neither has is zero, or a white texture.
class ShaderValues {
public:
    void Set(const std::string& name, float value) { vectors[name] = Vec4(value); }
    void Set(const std::string& name, Vec3 value) { vectors[name] = Vec4(value, 0); }
    void Set(const std::string& name, Vec4 value) { vectors[name] = value; }
    void Set(const std::string& name, Color value) { vectors[name] = value.ToVec4(); }
    void Set(const std::string& name, const Mat4& value) { matrices[name] = value; }
    void Set(const std::string& name, std::shared_ptr<Texture> value) { textures[name] = std::move(value); }
    void SetKeyword(const std::string& keyword, bool on) {
        if (on) {
            keywords.insert(keyword);
        } else {
            keywords.erase(keyword);
        }
    }

    /// Zero if it is not set.
    Vec4 GetVector(const std::string& name) const { return vectors.contains(name) ? vectors.at(name) : Vec4(0); }
    float GetFloat(const std::string& name) const { return GetVector(name).x; }

    std::map<std::string, Vec4> vectors;
    std::map<std::string, Mat4> matrices;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::set<std::string> keywords;
};

}  // namespace engine
