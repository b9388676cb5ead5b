#pragma once

#include "engine/content/type.h"
#include "engine/models/surface.h"

namespace nightjar {

/// The full width, height and depth of a form. Content may write one number for all, or `[across, height]`.
struct FormSize {
    Vec3 metres;
};

NIGHTJAR_DECLARE_CODEC(FormSize);

enum class Face { Left, Right, Bottom, Top, Back, Front };

/// The geometry of one shape of a model, about its own origin. At most one of its kinds is given.
class Form {
public:
    static void Describe(Type<Form>& type);

    int KindCount() const;
    /// `detail` scales the number of faces round whatever is curved. `length` takes the place of the height of a
    /// form that has a size.
    Surface Build(float detail, std::optional<float> length = {}) const;

private:
    void Check(Complaints& complaints) const;
    std::optional<FormSize> Size() const;
    int Sides(float diameter, float detail) const;
    int RoundingSteps(float detail) const;
    Surface BuildSized(Vec3 size, float detail) const;
    Surface BuildFromPoints(float detail) const;

    std::optional<FormSize> box;
    std::optional<FormSize> sphere;
    std::optional<FormSize> capsule;
    std::optional<FormSize> cylinder;
    std::optional<FormSize> cone;
    std::optional<FormSize> torus;
    std::optional<List<Vec2>> lathe;
    std::optional<List<Vec2>> extrude;

    float depth = 0.1f;  // of an extruded outline
    float round = 0;     // the radius of edges
    Vec2 taper{1};
    Vec2 slice{0, 1};  // shares of a sphere's height
    Vec2 arc{0, 360};
    int sides = 0;  // 0: by its size
    bool faceted = false;
    List<Face> omit;
};

}  // namespace nightjar
