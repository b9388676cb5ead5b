/*
 * Describes the mask's field and its need for a rectangle, and finds the next mask outwards by
 * climbing from the parent, passing over those that aren't running.
 */
#include "engine/ui/mask.h"

#include "engine/ui/graphic.h"

namespace nightjar {

NIGHTJAR_CLASS(Mask);

void Mask::Describe(Type<Mask>& type)
{
    type.Field("inset", &Mask::inset);
    type.Rule(NeedsRectangle);
}

const Mask* Mask::Outer() const
{
    for (Ref<Transform> above = GetTransform().Parent(); above; above = above->Parent()) {
        if (const Ref<Mask> mask = above->Get<Mask>(); mask && mask->IsRunning()) {
            return mask.Get();
        }
    }
    return nullptr;
}

}  // namespace nightjar
