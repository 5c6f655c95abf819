#pragma once

#include "bake/models/form.h"
#include "bake/models/polygon.h"

namespace bake {

/// A colour as a shape wears it.
struct Coat {
    /// As the source names it.
    std::string name;
    Color color;
    Color tip;
    float mottle = 0;

    bool operator==(const Coat&) const = default;
};

/// One placed copy of a shape.
struct Body {
    struct Layer {
        float depth;
        int coat;
    };

    std::shared_ptr<const Form> form;
    Role role = Role::Solid;
    Mat4 matrix{1};
    Mat4 inverse{1};
    /// The least that the matrix stretches a length.
    float stretch = 1;
    Bounds bounds;
    bool flat = false;
    float soft = 0;
    int coat = 0;
    std::vector<Layer> inside;
    /// The bodies that cut and colour it, in order.
    std::vector<int> modifiers;
    /// The joint's origin and number, and its phase.
    Vec4 joint;
    float phase = 0;
    /// How high it hovers, and how many times an insect's usual size the whole model is.
    float hover = 0;
    float stature = 1;

    void Place(const Mat4& placement);
    /// As `Form::Distance`, but only a lower bound where that is above `exactWithin`.
    float Distance(Vec3 point, float exactWithin = 0) const;
    std::vector<Polygon> Polygons() const;
};

/// A coloured polygon of a sculpture's surface.
struct Facet {
    Polygon polygon;
    int body;
    int coat;
};

/// A model with all its groups, copies and references worked out: a list of bodies.
class Sculpture {
public:
    /// What can be seen of the bodies from `firstBody` on.
    std::vector<Facet> Surface(std::size_t firstBody = 0) const;
    /// With the joints in its first two uv channels, if any part has one.
    Mesh ToMesh() const;

    /// To the nearest solid; negative inside.
    float Distance(Vec3 point) const;
    /// The coat of the flesh at this point, or `Nowhere`. Where solids overlap, the last has it.
    int FleshAt(Vec3 point) const;
    Color ColorOf(int coat, const Corner& corner) const;
    Bounds SolidBounds() const;

    std::vector<Body> bodies;
    std::vector<Coat> coats;
    /// The centre and radius of each shadow.
    std::vector<Vec4> shadows;
    /// Leaves out the skin of a solid where it is inside another, as a food must.
    bool fused = false;

private:
    bool IsCut(const Body& body, Vec3 point, int except = Nowhere) const;
    bool IsBuried(int index, Vec3 point, int cut = Nowhere) const;
    int Recolored(const Body& body, Role role, Vec3 point, int coat) const;
    int FleshOf(const Body& body, Vec3 point) const;
    void Finish(Facet& facet, Role softRole) const;
};

}  // namespace bake
