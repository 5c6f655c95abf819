#pragma once

#include "bake/job.h"

namespace bake {

enum class Shape { Group, Ball, Box, Cylinder, Cone, Ring, Lathe, Prism, Tube, Sheet };

/// What a shape does. The last three act on the shapes before them in their group.
enum class Role {
    Solid,
    /// A seed, a leaf: in a food it is never cut, but goes whole with the nearest piece.
    Trim,
    Cut,
    /// Colours the skin.
    Paint,
    /// Colours the flesh.
    Dye,
};

/// How the insect shader moves a part about its origin. The shader knows these by number.
enum class Joint { Body, Head, Tail, Leg, Feeler, Jaw, Wing, Arm };

/// Copies of a part, each one step further and turned once more about its parent's origin.
struct Repetition {
    int count = 1;
    Vec3 step;
    Vec3 turn;

    void Describe(Archive& archive);
};

/// Copies of a part that stand on the shapes before it, wherever those show one colour.
struct Scatter {
    int count = 0;
    std::string on;
    /// The least that the surface's normal must point up.
    float up = -0.4f;
    /// How much the copies differ in size, as a fraction.
    float vary = 0.15f;
    bool spin = true;
    /// Taken in turn, in place of the part's colour.
    std::vector<std::string> colors;

    void Describe(Archive& archive);
};

/// A shape or a group of them; docs/content.md explains each field.
struct Part {
    std::string name;
    Shape shape = Shape::Group;
    std::optional<Role> role;
    Vec3 at;
    Vec3 turn;
    Vec3 size{1};

    std::vector<std::vector<float>> points;
    int sides = 0;
    int rings = 0;
    float round = 0;
    bool smooth = false;
    Vec2 lobes;
    float rough = 0;
    bool flat = false;

    std::string color;
    std::string tip;
    float mottle = 0;
    float soft = 0;
    /// Each colour of the flesh, with the depth at which it begins.
    OrderedMap<std::string, float> inside;

    std::optional<Joint> joint;
    float phase = 0;
    /// How high above the ground a flying insect hovers; its parts inherit it.
    std::optional<float> hover;
    /// The radius of a soft shadow on the ground below it.
    float shadow = 0;

    bool mirror = false;
    Repetition repeat;
    std::optional<Scatter> scatter;
    std::vector<Vec3> places;

    std::string use;
    std::vector<std::string> without;
    OrderedMap<std::string, std::string> colors;
    /// The longest edge of its meshes; 0 takes its parent's.
    float detail = 0;
    std::vector<Part> parts;

    void Describe(Archive& archive);
};

/// A ".model.json" file.
struct ModelSource : Part {
    /// Also bakes a finer mesh, for a model that fills the screen in a preview.
    bool closeUp = false;

    void Describe(Archive& archive);
};

}  // namespace bake
