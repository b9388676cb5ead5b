#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/shape_layer.h"

namespace nightjar {

/// A sprite that content describes as layers of shapes. It is painted into the shared atlas when it is first drawn.
class ShapeSprite : public Sprite {
public:
    glm::ivec2 PixelSize() const;
    /// Rows from the bottom.
    std::vector<PackedColor> Rasterize() const;

    static void Describe(Type<ShapeSprite>& type);

private:
    SpritePicture Build() const override;
    ShapeLayer::Context GetContext() const;
    void Check(Complaints& complaints) const;

    List<ShapeLayer> layers;
    Color color;
    std::string icon;
    Ref<Font> iconFont;
    float density = 1;  // pixels of its picture to one of its size
};

}  // namespace nightjar
