#pragma once

#include "engine/content/mention.h"
#include "engine/models/form.h"

namespace nightjar {

/// One colour, or several that the copies of a shape take in turn.
struct ColorChoice {
    List<Mention> names;
};

enum class MirrorAxis { X, Y, Z };

struct Repetition {
    static void Describe(Type<Repetition>& type);

    int count = 1;
    Vec3 step;
    Vec3 turn;  // degrees
    Vec3 vary;  // the share by which a copy may be smaller
};

struct ModelShape;

/// Shapes in written order. Content writes a map by name, so that a model which extends another can reach each.
struct ShapeList {
    std::vector<ModelShape> shapes;
};

NIGHTJAR_DECLARE_CODEC(ColorChoice);
NIGHTJAR_DECLARE_CODEC(ShapeList);

/// A form, or a group of shapes, with its place, its paint and its copies. docs/models.md explains each field.
struct ModelShape : Form {
    static void Describe(Type<ModelShape>& type);

    /// The distance between `from` and `to`, if it has them.
    std::optional<float> Reach() const;
    /// Takes one copy into its parent's space. `underside` is the height of its lowest point in its own.
    Mat4 Placement(int copy, float underside) const;

    std::string name;
    ShapeList group;

    std::optional<Vec3> position;
    std::optional<Vec3> base;
    std::optional<Vec3> from;
    std::optional<Vec3> to;
    Quat rotation;
    Vec3 scale{1};
    List<MirrorAxis> mirror;
    Repetition repeat;

    ColorChoice color;
    std::optional<Mention> fade;
    float shade = 1;
    std::optional<float> glow;
    std::optional<float> gloss;
    std::optional<float> outline;
    std::optional<Mention> bone;
    std::optional<Mention> blend;
    float detail = 1;

private:
    void Check(Complaints& complaints) const;
};

}  // namespace nightjar
