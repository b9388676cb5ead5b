/*
 * Registers a sprite's fields and builds its picture at the first request, keeping it until
 * ForgetPicture() drops it.
 */
#include "engine/render/sprite.h"

#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(Sprite);

void Sprite::Describe(Type<Sprite>& type)
{
    type.Field("size", &Sprite::size);
    type.Field("border", &Sprite::border);
    type.Field("pivot", &Sprite::pivot);
    type.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    type.Field("texture", &Sprite::texture);
    type.Rule([](const Sprite& sprite, Complaints& complaints) {
        // SpriteRenderer divides by it to get metres, so zero is refused as well.
        if (sprite.pixelsPerUnit <= 0) {
            complaints.push_back("pixelsPerUnit must be above 0");
        }
    });
}

const SpritePicture& Sprite::Picture() const
{
    if (!picture) {
        picture = Build();
    }
    return *picture;
}

}  // namespace nightjar
