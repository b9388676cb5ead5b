/*
 * Paints one layer of a sprite into a grid of pixels. Distances gives each pixel its signed
 * distance to the shape's edge, negative inside: by formula for boxes and circles, from an outline
 * for the rest. PaintOn then applies grow, stroke, outline and blur to that distance and turns it
 * into coverage. Colours are resolved against the context's colour and multiplied by their alpha
 * before they are blended, and the picture is treated as holding such colours too.
 */
#include "engine/ui/shape_layer.h"

#include "engine/ui/font.h"

namespace nightjar {
namespace {

constexpr float kShadeCurve = 1.6f;  // bends the channels, so that shades gain colour rather than turn grey

// Scales alpha along with the channels: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0) with alpha
// 0.5.
Color Premultiplied(Color color)
{
    return color.WithAlpha(1) * color.a;
}

Vec2 Heading(float turns)
{
    // Zero turns point to (0, 1) and a quarter turn to (1, 0).
    return {std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
}

/// The middle of a pixel, in the sprite's space.
Vec2 PointOf(int x, int y, const ShapeLayer::Context& context)
{
    // The origin is the sprite's centre: with 4 pixels across a width of 8, the first lies at
    // (0.125 - 0.5) * 8 = -3.
    return ((Vec2(x, y) + 0.5f) / Vec2(context.pixels) - 0.5f) * context.size;
}

float BoxDistance(Vec2 point, Vec2 halfSize, float radius)
{
    // A radius above the shorter half would turn the inner box inside out.
    radius = std::min({radius, halfSize.x, halfSize.y});
    // Measures to a box shrunk by the radius, which is taken off again at the end to round the
    // corners. For half size (10, 5), radius 2 and point (13, 0), `beyond` is (5, -3) and the
    // result 5 - 2 = 3.
    const Vec2 beyond = glm::abs(point) - halfSize + radius;
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

/// Exact for a circle, and near the edge of an ellipse.
float EllipseDistance(Vec2 point, Vec2 halfSize)
{
    const float scaled = Length(point / halfSize);
    const float slope = Length(point / (halfSize * halfSize));
    // At the centre the slope is 0 and cannot divide, so the shorter half serves as the depth. For
    // a circle of radius 10, a point 15 out gives 1.5 * 0.5 / 0.15 = 5.
    return slope > 0 ? scaled * (scaled - 1) / slope : -std::min(halfSize.x, halfSize.y);
}

}  // namespace

void Codec<ShapePaint>::Read(Reader& reader, const Node& node, ShapePaint& value)
{
    // Cleared first, since a colour left from before would win over a newly read shade in Resolve.
    value = {};
    if (node.IsList() || node.text.starts_with('#')) {
        ReadValue(reader, node, value.color);
    } else {
        ReadValue(reader, node, value.shade);
    }
}

Node Codec<ShapePaint>::Write(const ShapePaint& value)
{
    return value.color ? WriteValue(value.color) : WriteValue(value.shade);
}

Color ShapePaint::Resolve(Color base) const
{
    if (color) {
        return *color;
    }
    // Shades beyond -1 and 1 act like those ends, which are plain black and white.
    const float amount = Clamp01(std::abs(shade));
    const auto deepen = [amount](Vec3 channels) {
        // The power lowers weak channels more than strong ones. At shade -0.5 the exponent is 1.8,
        // so 1 becomes 0.5 while 0.5 drops to about 0.14.
        return glm::pow(glm::clamp(channels, 0.0f, 1.0f), Vec3(1 + kShadeCurve * amount)) * (1 - amount);
    };
    // Lightening is the same darkening applied to the inverted channels. The alpha stays that of
    // the base.
    const Vec3 shaded = shade < 0 ? deepen(base.ToVec3()) : 1.0f - deepen(1.0f - base.ToVec3());
    return {shaded.x, shaded.y, shaded.z, base.a};
}

void ShapeLayer::Describe(Type<ShapeLayer>& type)
{
    type.Field("shape", &ShapeLayer::shape);
    type.Field("at", &ShapeLayer::at);
    type.Field("size", &ShapeLayer::size);
    type.Field("inset", &ShapeLayer::inset);
    type.Field("turn", &ShapeLayer::turn);
    type.Field("radius", &ShapeLayer::radius);
    type.Field("count", &ShapeLayer::count);
    type.Field("inner", &ShapeLayer::inner);
    type.Field("points", &ShapeLayer::points);
    type.Field("icon", &ShapeLayer::icon);
    type.Field("grow", &ShapeLayer::grow);
    type.Field("stroke", &ShapeLayer::stroke);
    type.Field("blur", &ShapeLayer::blur);
    type.Field("outline", &ShapeLayer::outline);
    type.Field("outlineColor", &ShapeLayer::outlineColor);
    type.Field("color", &ShapeLayer::color);
    type.Field("fadeTo", &ShapeLayer::fadeTo);
    type.Field("fade", &ShapeLayer::fade);
    type.Field("opacity", &ShapeLayer::opacity);
    type.Field("mode", &ShapeLayer::mode);
    type.Rule([](const ShapeLayer& layer, Complaints& complaints) {
        // Edges divides by `count`, which is checked whatever the shape. An empty `points` is
        // allowed and means that the corners are generated.
        if (layer.count < 3 || (!layer.points.empty() && layer.points.Count() < 3)) {
            complaints.emplace_back("a shape needs at least three corners");
        }
    });
}

Rect ShapeLayer::Box(const Context& context) const
{
    return inset.Shrink(Rect::FromCenter(at, size.value_or(context.size)));
}

Outline ShapeLayer::Edges(const Context& context) const
{
    Outline edges;
    if (shape == Shape::Icon) {
        // A missing font or icon yields an empty outline.
        edges = context.iconFont ? context.iconFont->Icon(IconName(context)).value_or(Outline()) : Outline();
        // Maps 0 to 1 onto -1 to 1, the span of the generated corners, so that Distances can scale
        // every outline by half the box.
        edges.Transform(Vec2(2), 0, Vec2(-1));
        return edges;
    }

    std::vector<Vec2> corners = points;
    const float step = 1.0f / static_cast<float>(count);
    // Corners given in `points` replace the generated ones, and the loop then ends before its
    // first turn.
    for (int i = 0; i < count && points.empty(); ++i) {
        const float turns = static_cast<float>(i) * step;
        if (shape == Shape::Rays) {
            // `inner` is the share of each step that a ray fills: with 8 rays and 0.5, the step is
            // 0.125 turns and a ray spans 0.0625. The loop returns to the centre for each ray.
            const float halfWidth = step * inner / 2;
            corners.insert(corners.end(), {Vec2(), Heading(turns - halfWidth), Heading(turns + halfWidth)});
        } else {
            corners.push_back(Heading(turns));
        }
        if (shape == Shape::Star) {
            // The notch lies halfway to the next tip: with 5 tips, at 0.1 turns between those at 0
            // and 0.2.
            corners.push_back(Heading(turns + step / 2) * inner);
        }
    }
    edges.AddLoop(corners);
    return edges;
}

std::vector<float> ShapeLayer::Distances(const Context& context) const
{
    const Rect box = Box(context);
    // Kept above zero because the ellipse formula divides by it.
    const Vec2 halfSize = glm::max(box.Size() / 2.0f, kTinyLength);
    if (shape == Shape::Box || shape == Shape::Circle) {
        // The sample point is turned into the box's own axes, so the formulas can stay unturned. A
        // `turn` of 90 makes `up` (-1, 0), a quarter turn counterclockwise.
        const Vec2 up = Heading(-turn / 360);
        std::vector<float> distances;
        distances.reserve(context.pixels.x * context.pixels.y);
        for (int y = 0; y < context.pixels.y; ++y) {
            for (int x = 0; x < context.pixels.x; ++x) {
                const Vec2 offset = PointOf(x, y, context) - box.Center();
                const Vec2 point(offset.x * up.y - offset.y * up.x, Dot(offset, up));
                distances.push_back(shape == Shape::Box ? BoxDistance(point, halfSize, radius)
                                                        : EllipseDistance(point, halfSize));
            }
        }
        return distances;
    }

    const Vec2 density = Vec2(context.pixels) / context.size;
    Outline edges = Edges(context);
    // The outline is made smaller by the radius, which the loop below gives back as rounded
    // corners. The offset moves the origin from the sprite's centre to its corner, where the pixel
    // grid starts.
    edges.Transform(halfSize - radius, turn, box.Center() + context.size / 2.0f);
    edges.Transform(density, 0, {});
    // In pixels, and wide enough for each later shift of the edge, with 2 to spare. Lengths are
    // converted by the horizontal density alone, so pixels are taken to be square.
    const float reach = (radius + std::abs(grow) + stroke + outline + blur) * density.x + 2;
    std::vector<float> distances = edges.Distances(context.pixels.x, context.pixels.y, reach);
    for (float& distance : distances) {
        distance = distance / density.x - radius;
    }
    return distances;
}

float ShapeLayer::FadeAt(Vec2 point, const Rect& box) const
{
    switch (fade) {
    case Spread::Down:
        // From 0 at the top to 1 at the bottom of the box, which is not turned along with the
        // shape.
        return InverseLerp(box.max.y, box.min.y, point.y);
    case Spread::Right:
        return InverseLerp(box.min.x, box.max.x, point.x);
    case Spread::Outward:
        break;
    }
    // 0 at the centre and 1 at the middle of each side; the corners lie beyond that and stay at 1.
    return SmoothStep(0, 1, Length((point - box.Center()) / glm::max(box.Size() / 2.0f, kTinyLength)));
}

void ShapeLayer::PaintOn(std::span<Color> picture, const Context& context) const
{
    const Rect box = Box(context);
    const Color first = Premultiplied(color.Resolve(context.color));
    const Color last = fadeTo ? Premultiplied(fadeTo->Resolve(context.color)) : first;
    const Color rim = Premultiplied(outlineColor.Resolve(context.color));
    const float pixelWidth = context.size.x / static_cast<float>(context.pixels.x);
    const auto coverageAt = [&](float distance) {
        // The edge itself is half covered. A blur of 4 fades from full at 4 inside to nothing at 4
        // outside; without blur the ramp is one pixel wide.
        return blur > 0 ? SmoothStep(0, 1, 0.5f - distance / (2 * blur)) : Clamp01(0.5f - distance / pixelWidth);
    };

    const std::vector<float> distances = Distances(context);
    for (int y = 0; y < context.pixels.y; ++y) {
        for (int x = 0; x < context.pixels.x; ++x) {
            const std::size_t index = y * context.pixels.x + x;
            float distance = distances[index] - grow;
            if (stroke > 0) {
                // Leaves a band just inside the edge. With stroke 4, a distance of -2 stays -2,
                // both 0 and -4 become 0, and -10 becomes 6, which is outside.
                distance = std::abs(distance + stroke / 2) - stroke / 2;
            }
            // The outline lies outside the shape, so this covers both; the rim gets what `filled`
            // leaves over.
            const float covered = coverageAt(distance - outline);
            if (covered <= 0) {
                continue;
            }
            const float filled = outline > 0 ? coverageAt(distance) : covered;
            const Color body = fadeTo ? Lerp(first, last, FadeAt(PointOf(x, y, context), box)) : first;
            const Color paint = (body * filled + rim * (covered - filled)) * opacity;

            Color& pixel = picture[index];
            // Inside scales the paint by the alpha already there, which leaves that alpha
            // unchanged. With 0 no paint is added and the layer only removes what it covers.
            const float hold = mode == Mode::Over ? 1 : mode == Mode::Inside ? pixel.a : 0;
            pixel = paint * hold + pixel * (1 - paint.a);
        }
    }
}

}  // namespace nightjar
