#pragma once

#include "engine/content/type.h"
#include "engine/ui/outline.h"
#include "engine/ui/placing.h"

namespace nightjar {

class Font;

/// A colour; or, as a number from -1 to 1, the sprite's own made darker or lighter.
struct ShapePaint {
    Color Resolve(Color base) const;

    std::optional<Color> color;
    float shade = 0;
};

/// One coat of paint in a `ShapeSprite`. Lengths are the sprite's pixels, from its middle; docs/ui.md lists the fields.
struct ShapeLayer {
    enum class Shape { Box, Circle, Star, Polygon, Rays, Icon };
    enum class Spread { Down, Right, Outward };
    enum class Mode {
        Over,
        Inside,  ///< only where there is paint already
        Erase,
    };

    /// What the sprite lends to all its layers.
    struct Context {
        Vec2 size;
        glm::ivec2 pixels;
        Color color;
        std::string_view icon;
        Font* iconFont = nullptr;
    };

    /// `picture` holds rows from the bottom, its colours multiplied by their opacity.
    void PaintOn(std::span<Color> picture, const Context& context) const;
    std::string_view IconName(const Context& context) const { return icon.empty() ? context.icon : icon; }

    static void Describe(Type<ShapeLayer>& type);

    Shape shape = Shape::Box;
    Vec2 at;
    std::optional<Vec2> size;  // the sprite's unless given
    Insets inset;
    float turn = 0;  // degrees, anticlockwise
    float radius = 0;
    int count = 5;
    float inner = 0.5f;
    List<Vec2> points;
    std::string icon;

    float grow = 0;
    float stroke = 0;
    float blur = 0;
    float outline = 0;
    ShapePaint outlineColor{.color = Color::Black};
    ShapePaint color;
    std::optional<ShapePaint> fadeTo;
    Spread fade = Spread::Down;
    float opacity = 1;
    Mode mode = Mode::Over;

private:
    Rect Box(const Context& context) const;
    /// For the shapes that are made of edges: within the square from -1 to 1.
    Outline Edges(const Context& context) const;
    /// From the shape's edge, for each pixel, negative inside.
    std::vector<float> Distances(const Context& context) const;
    float FadeAt(Vec2 point, const Rect& box) const;
};

NIGHTJAR_DECLARE_CODEC(ShapePaint);

}  // namespace nightjar
