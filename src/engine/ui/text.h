#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/lettering.h"

namespace nightjar {

/// Words on a canvas, set in their rectangle. What does not fit runs over. Touches pass through, unless content says.
class Text : public Graphic, public Lettering {
public:
    Text() { SetCatchesPointer(false); }

    const TextLayout& GetLayout() const { return LayoutIn(GetRectangle().Size()); }

    void Paint(Painter& painter) override { PaintIn(painter, GetRectangle().LocalRect(), GetColor()); }

    static void Describe(Type<Text>& type);
};

/// Makes a text's rectangle as wide as its words or as tall as its lines, so that other things can line up with it.
class TextFit : public Layout {
public:
    void Update() override;

    static void Describe(Type<TextFit>& type);

private:
    std::optional<float> widthUpTo;  // unless given, the width stays
    bool height = false;
};

}  // namespace nightjar
