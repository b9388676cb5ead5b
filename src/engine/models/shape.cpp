/*
 * Reads and writes the shapes of a model, checks their fields and works out where each copy of a
 * shape stands. The builder passes Reach to Build as the length of the form, then gives the
 * underside of the finished surface to Placement, so the form has to be built before it can be
 * placed.
 */
#include "engine/models/shape.h"

#include "engine/math/random.h"

namespace nightjar {

void Codec<ColorChoice>::Read(Reader& reader, const Node& node, ColorChoice& value)
{
    // A single colour becomes a list of one that keeps its place in the content, so that problems
    // are still reported there.
    ReadValue(reader, node.IsList() ? node : Node::MakeList({node}, node.where), value.names);
}

Node Codec<ColorChoice>::Write(const ColorChoice& value)
{
    return WriteValue(value.names);
}

void Codec<ShapeList>::Read(Reader& reader, const Node& node, ShapeList& value)
{
    if (!node.IsMap()) {
        reader.Mismatch(node, "a map of shapes by name");
        return;
    }
    // Reading replaces earlier shapes, but a node that is not a map leaves them as they were.
    value.shapes.clear();
    for (const Node& entry : node.items) {
        if (entry.text != "remove") {
            ModelShape& shape = value.shapes.emplace_back();
            shape.name = entry.key;
            ReadValue(reader, entry, shape);
        }
    }
}

Node Codec<ShapeList>::Write(const ShapeList& value)
{
    Node map = Node::MakeMap();
    for (const ModelShape& shape : value.shapes) {
        map.Set(shape.name, WriteValue(shape));
    }
    return map;
}

void Repetition::Describe(Type<Repetition>& type)
{
    type.Field("count", &Repetition::count).Required();
    type.Field("step", &Repetition::step);
    type.Field("turn", &Repetition::turn);
    type.Field("vary", &Repetition::vary);
}

void ModelShape::Describe(Type<ModelShape>& type)
{
    type.Extends<Form>();
    type.Field("shapes", &ModelShape::group);
    type.Field("position", &ModelShape::position);
    type.Field("base", &ModelShape::base);
    type.Field("from", &ModelShape::from);
    type.Field("to", &ModelShape::to);
    type.Field("rotation", &ModelShape::rotation);
    type.Field("scale", &ModelShape::scale);
    type.Field("mirror", &ModelShape::mirror);
    type.Field("repeat", &ModelShape::repeat);
    type.Field("color", &ModelShape::color);
    type.Field("fade", &ModelShape::fade);
    type.Field("shade", &ModelShape::shade);
    type.Field("glow", &ModelShape::glow);
    type.Field("gloss", &ModelShape::gloss);
    type.Field("outline", &ModelShape::outline);
    type.Field("bone", &ModelShape::bone);
    type.Field("blend", &ModelShape::blend);
    type.Field("detail", &ModelShape::detail);
    type.Rule(&ModelShape::Check);
}

void ModelShape::Check(Complaints& complaints) const
{
    // The sum is taken before the comparison: a box that also has member shapes counts 2 and is
    // refused.
    if (KindCount() + !group.shapes.empty() != 1) {
        complaints.push_back(
            "needs exactly one of box, sphere, capsule, cylinder, cone, torus, lathe, extrude, shapes");
    }
    if (position.has_value() + base.has_value() + from.has_value() > 1) {
        complaints.push_back("takes only one of position, base and from");
    }
    // Two equal points would leave Placement no direction to turn the shape towards.
    if (from.has_value() != to.has_value() || (from && from == to)) {
        complaints.push_back("from and to must be two different points");
    }
    if (scale.x * scale.y * scale.z == 0) {
        complaints.push_back("its scale must not be zero");
    }
}

std::optional<float> ModelShape::Reach() const
{
    return from && to ? std::optional(Distance(*from, *to)) : std::nullopt;
}

Mat4 ModelShape::Placement(int copy, float underside) const
{
    // Seeded by name and copy alone, so a copy has the same size in each mirror image and in the
    // low-detail mesh. Renaming a shape changes its variation.
    RandomGenerator dice(HashText(name) + static_cast<std::uint64_t>(copy));
    const Vec3 size = scale * (Vec3(1) - repeat.vary * dice.Value());

    Mat4 placed;
    if (Reach()) {
        // The shape's own rotation comes first, while it still stands upright about the origin,
        // and then it is tipped towards `to`.
        placed = ComposeMatrix(Lerp(*from, *to, 0.5f), FromToRotation(kUp, *to - *from) * rotation, size);
    } else if (base) {
        // Moves the underside, not the origin, to `base`: with an underside of -0.5 and a height
        // scale of 2, the origin ends up 1 above it, along the shape's own up.
        placed = ComposeMatrix(*base - rotation * (kUp * underside * size.y), rotation, size);
    } else {
        placed = ComposeMatrix(position.value_or(Vec3()), rotation, size);
    }
    const auto times = static_cast<float>(copy);
    // Each copy is first placed, then turned about the parent's origin, then shifted, so a turn
    // without a step sets the copies in a ring. Copy 0 stays where it was placed.
    return ComposeMatrix(repeat.step * times, FromEuler(repeat.turn * times), Vec3(1)) * placed;
}

}  // namespace nightjar
