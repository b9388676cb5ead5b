/*
 * Registers the canvas text and the layout that sizes a rectangle to its words.
 */
#include "engine/ui/text.h"

namespace nightjar {

NIGHTJAR_CLASS(Text);
NIGHTJAR_CLASS(TextFit);

void Text::Describe(Type<Text>& type)
{
    type.Extends<Graphic>();
    DescribeLettering(type);
}

void TextFit::Describe(Type<TextFit>& type)
{
    type.Extends<Layout>();
    type.Field("widthUpTo", &TextFit::widthUpTo);
    type.Field("height", &TextFit::height);
    type.Rule([](const TextFit& fit, Complaints& complaints) {
        if (!fit.Get<Text>()) {
            complaints.emplace_back("its object needs a Text");
        }
    });
}

void TextFit::Update()
{
    Rectangle& rectangle = Rectangle::Of(*this);
    // Without widthUpTo the present width is the limit for wrapping and is kept. With widthUpTo at
    // 300, words 180 wide give 180, and wider ones stop at 300.
    const float room = widthUpTo.value_or(rectangle.Width());
    const Vec2 extent = Get<Text>()->Measure(room);
    rectangle.SetSize({widthUpTo ? std::min(extent.x, room) : room, height ? extent.y : rectangle.Height()});
}

}  // namespace nightjar
