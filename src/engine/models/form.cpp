/*
 * Turns the description of a simple solid into a surface. `Build` is the way in: forms with a size
 * go through `BuildSized`, where boxes are made directly and the rest are profiles revolved about
 * the y axis, while lathes and extrusions go through `BuildFromPoints`. Leaving out faces,
 * tapering and faceting follow in that order. `detail` scales the number of sides and rounding
 * steps, so one description serves finer and coarser copies. `Check` reports bad values but
 * changes nothing, so the builders guard against missing points themselves.
 */
#include "engine/models/form.h"

#include "engine/models/primitives.h"

#include <cmath>

#include <fmt/format.h>

namespace nightjar {
namespace {

// Two entries to an axis, the negative first. `Build` looks them up by the value of a `Face` and
// `BuildSized` by twice the axis, so the order must suit both.
constexpr std::array kFaceDirections{kLeft, kRight, kDown, kUp, kBack, kForward};
constexpr int kMostSides = 64;
constexpr int kFewestSides = 6;  // of a curve whose sides are worked out, or thinned

// The part of a full circle's sides that an arc needs, and at least one: 90 degrees of 12 sides is
// 3 steps.
int StepsFor(float degrees, int sides)
{
    return std::max(1, RoundToInt(degrees / 360 * static_cast<float>(sides)));
}

Profile SphereProfile(float radius, Vec2 slice, int sides)
{
    // Slice is a share of the height, so it maps straight to the sine of the latitude: 0.5 to 1
    // becomes 0 to 1, the upper half from 0 to 90 degrees.
    const Vec2 sine = slice * 2.0f - 1.0f;
    const Vec2 latitude = glm::asin(sine) * kRadToDeg;
    const Vec2 cutRadius = glm::cos(latitude * kDegToRad) * radius;
    Profile profile;
    // A cut is closed by a flat cap running from the axis to the rim. The rim point is listed
    // apart from the arc's because its normal points straight down, which keeps the edge sharp.
    if (slice.x > 0) {
        profile.points = {{{0, sine.x * radius}, {0, -1}}, {{cutRadius.x, sine.x * radius}, {0, -1}}};
    }
    profile.AddArc({}, radius, latitude.x, latitude.y, std::max(2, StepsFor(latitude.y - latitude.x, sides)));
    if (slice.y < 1) {
        profile.points.push_back({{cutRadius.y, sine.y * radius}, {0, 1}});
        profile.points.push_back({{0, sine.y * radius}, {0, 1}});
    }
    return profile;
}

/// With as much rounding as its radius it is a capsule.
Profile CylinderProfile(float radius, float height, float rounding, int steps)
{
    const float top = height / 2;
    // Rounding beyond the radius or half the height would make the two arcs cross. A capsule lower
    // than it is wide therefore keeps flat ends.
    rounding = std::min({rounding, radius, top});
    if (rounding <= 0) {
        return Profile::Through(std::array<Vec2, 4>{{{0, -top}, {radius, -top}, {radius, top}, {0, top}}}, false);
    }
    Profile profile{{{{0, -top}, {0, -1}}}};
    profile.AddArc({radius - rounding, rounding - top}, rounding, -90, 0, steps);
    profile.AddArc({radius - rounding, top - rounding}, rounding, 0, 90, steps);
    profile.points.push_back({{0, top}, {0, 1}});
    return profile;
}

Profile DiscProfile(float radius)
{
    // Both normals point up, so this is a single face without an underside.
    return {{{{radius, 0}, {0, 1}}, {{0, 0}, {0, 1}}}};
}

Profile ConeProfile(float radius, float height)
{
    return Profile::Through(std::array<Vec2, 3>{{{0, -height / 2}, {radius, -height / 2}, {0, height / 2}}}, false);
}

Profile TorusProfile(float radius, float thickness, int sides)
{
    Profile profile;
    // `radius` reaches the outer edge of the ring: with radius 1 and thickness 0.2 the tube is
    // centred 0.9 from the axis.
    profile.AddArc({radius - thickness / 2, 0}, thickness / 2, 0, 360, std::max(4, sides / 2));
    return profile;
}

// Needs at least one corner. Ends that are off the axis are joined to it at their own height,
// which closes the solid.
Profile LatheProfile(std::vector<Vec2> corners)
{
    if (corners.front().x > 0) {
        corners.insert(corners.begin(), {0, corners.front().y});
    }
    if (corners.back().x > 0) {
        corners.emplace_back(0, corners.back().y);
    }
    // Corners may be listed in either direction. The sign of the area, taken once the ends are
    // closed, tells which, and one of the two is reversed so that all profiles run the same way.
    if (SignedArea(corners) < 0) {
        std::ranges::reverse(corners);
    }
    return Profile::Through(corners, false);
}

void Stretch(Surface& surface, Vec3 scale)
{
    for (auto& [position, normal] : surface.points) {
        position *= scale;
        // Normals divide by the scale where positions multiply, or they would no longer stand
        // upright on the surface. Halving the height turns a normal of (0.71, 0.71, 0) into (0.45,
        // 0.89, 0). No part of `scale` may be zero.
        normal = Normalized(normal / scale);
    }
}

}  // namespace

void Codec<FormSize>::Read(Reader& reader, const Node& node, FormSize& value)
{
    // Two numbers are the width and the height, with the depth equal to the width: 1 and 2 become
    // (1, 2, 1).
    if (node.IsList() && node.items.size() == 2) {
        Vec2 acrossAndHeight;
        ReadValue(reader, node, acrossAndHeight);
        value.metres = {acrossAndHeight, acrossAndHeight.x};
    } else {
        ReadValue(reader, node, value.metres);
    }
}

Node Codec<FormSize>::Write(const FormSize& value)
{
    return WriteValue(value.metres);
}

void Form::Describe(Type<Form>& type)
{
    type.Field("box", &Form::box);
    type.Field("sphere", &Form::sphere);
    type.Field("capsule", &Form::capsule);
    type.Field("cylinder", &Form::cylinder);
    type.Field("cone", &Form::cone);
    type.Field("torus", &Form::torus);
    type.Field("lathe", &Form::lathe);
    type.Field("extrude", &Form::extrude);
    type.Field("depth", &Form::depth);
    type.Field("round", &Form::round);
    type.Field("taper", &Form::taper);
    type.Field("slice", &Form::slice);
    type.Field("arc", &Form::arc);
    type.Field("sides", &Form::sides);
    type.Field("faceted", &Form::faceted);
    type.Field("omit", &Form::omit);
    type.Rule(&Form::Check);
}

void Form::Check(Complaints& complaints) const
{
    if (const std::optional<FormSize> size = Size()) {
        const Vec3 metres = size->metres;
        // A box may lack one extent and become a panel; a cylinder may lack only its height and
        // become a disc.
        const bool mayBeFlat = box || (cylinder && metres.y == 0);
        const int extents = (metres.x > 0) + (metres.y > 0) + (metres.z > 0);
        // Counting positive extents is not enough: a box of (1, 1, -1) has two of them, and only
        // the minimum catches the third.
        if (extents < (mayBeFlat ? 2 : 3) || std::min({metres.x, metres.y, metres.z}) < 0) {
            complaints.push_back("its size must be above zero");
        }
    }
    if (lathe && lathe->Count() < 2) {
        complaints.push_back("a lathe needs at least two points");
    }
    if (extrude && extrude->Count() < 3) {
        complaints.push_back("an outline needs at least three points");
    }
    if (slice.x < 0 || slice.x >= slice.y || slice.y > 1) {
        complaints.push_back("slice must rise within 0 to 1");
    }
    if (arc.x >= arc.y || arc.y - arc.x > 360) {
        complaints.push_back("arc must rise by up to 360 degrees");
    }
    // Zero leaves the number to `Sides`.
    if (sides != 0 && (sides < 3 || sides > kMostSides)) {
        complaints.push_back(fmt::format("sides must be from 3 to {}", kMostSides));
    }
}

int Form::KindCount() const
{
    return box.has_value() + sphere.has_value() + capsule.has_value() + cylinder.has_value() + cone.has_value() +
           torus.has_value() + lathe.has_value() + extrude.has_value();
}

Surface Form::Build(float detail, std::optional<float> length) const
{
    Surface surface;
    if (const std::optional<FormSize> size = Size()) {
        // For a capsule `length` leaves out the round ends, so its width is added: 0.2 wide and 1
        // long makes a height of 1.2. Forms built from points ignore `length`.
        const float ends = capsule ? size->metres.x : 0;
        surface = BuildSized(length ? WithY(size->metres, *length + ends) : size->metres, detail);
    } else {
        surface = BuildFromPoints(detail);
    }
    // Done before the taper, so that the directions refer to the form as it was built.
    for (const Face face : omit) {
        surface.RemoveFacing(kFaceDirections[static_cast<std::size_t>(face)]);
    }
    if (taper != Vec2(1)) {
        surface.Taper(taper);
    }
    if (faceted) {
        surface.Facet();
    }
    return surface;
}

std::optional<FormSize> Form::Size() const
{
    // If several kinds are set, the first in this order wins; `BuildSized` tests them in the same
    // order.
    for (const auto* kind : {&box, &sphere, &capsule, &cylinder, &cone, &torus}) {
        if (*kind) {
            return *kind;
        }
    }
    return std::nullopt;
}

// Rounding before doubling keeps a worked-out number even: a diameter of 0.25 at full detail comes
// to 4.25, then 4, then 8 sides.
int Form::Sides(float diameter, float detail) const
{
    // A circle's error grows with its size and falls with the square of its sides: a mug gets 6, a head 12.
    const int even = 2 * RoundToInt(detail * (1.0f + 6.5f * std::sqrt(diameter)));
    // Given sides thin down to 6 at the least, or stay as they are if already fewer: at half
    // detail 20 become 10, while 4 remain 4.
    if (sides == 0) {
        return Clamp(even, kFewestSides, kMostSides);
    }
    // Sides that were counted out are never added to, but a coarser copy of the model thins them too.
    return detail < 1 ? std::max(std::min(sides, kFewestSides), RoundToInt(sides * detail)) : sides;
}

int Form::RoundingSteps(float detail) const
{
    // A rounding of 0.25 at full detail gets 3 steps; the clamp keeps even the coarsest copy at
    // one.
    return Clamp(RoundToInt(detail * (0.5f + round * 10)), 1, 4);
}

Surface Form::BuildSized(Vec3 size, float detail) const
{
    if (box) {
        Surface surface = MakeBox(size, round, RoundingSteps(detail));
        for (int axis = 0; axis < 3; ++axis) {
            // Without thickness the two opposite faces would lie in the same place. The one on the
            // negative side goes, so a box of zero height keeps its upper face.
            if (size[axis] == 0) {
                surface.RemoveFacing(kFaceDirections[2 * axis]);
            }
        }
        return surface;
    }

    const float radius = size.x / 2;
    // The wider of the two horizontal extents decides, since the circle may be stretched into an
    // ellipse below.
    const int around = Sides(std::max(size.x, size.z), detail);
    Profile profile;
    if (sphere) {
        profile = SphereProfile(radius, slice, around);
    } else if (capsule) {
        // Each end is a quarter circle, hence a quarter of the sides.
        profile = CylinderProfile(radius, size.y, radius, std::max(2, around / 4));
    } else if (cylinder) {
        profile = size.y == 0 ? DiscProfile(radius) : CylinderProfile(radius, size.y, round, RoundingSteps(detail));
    } else if (cone) {
        profile = ConeProfile(radius, size.y);
    } else {
        // What remains is a torus, as this is called only when `Size` has found a kind. Its height
        // is the thickness of the tube.
        profile = TorusProfile(radius, size.y, around);
    }
    Surface surface = Revolve(profile, around, arc);
    // The profile was drawn from the width alone, so the depth is stretched to fit. Only a sphere
    // still needs its height set: a size of (2, 1, 4) has radius 1 and scales by (1, 0.5, 2). The
    // width must not be zero.
    Stretch(surface, {1, sphere ? size.y / size.x : 1, size.z / size.x});
    return surface;
}

Surface Form::BuildFromPoints(float detail) const
{
    // `LatheProfile` reads the first and last corner, so a list that is too short must not reach
    // it. Such a form ends as an empty surface.
    if (lathe && lathe->Count() >= 2) {
        // The farthest corner from the axis sets the diameter for the number of sides.
        const float widest = std::ranges::max(*lathe, {}, [](Vec2 point) { return point.x; }).x;
        return Revolve(LatheProfile(*lathe), Sides(2 * widest, detail), arc);
    }
    if (extrude && extrude->Count() >= 3) {
        Surface surface = Extrude(*extrude, depth, round);
        // As with a flat box, only one of the two coinciding faces may stay, here the forward one.
        if (depth == 0) {
            surface.RemoveFacing(kBack);
        }
        return surface;
    }
    return {};
}

}  // namespace nightjar
