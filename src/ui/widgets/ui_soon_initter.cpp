/*
 * Each call makes a new note as a child of this object, shifted by `soonShift` and with its own
 * time to live, so quick presses can have several on show at once.
 */
#include "ui/widgets/ui_soon_initter.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"

namespace nightjar {
namespace {

constexpr float kNoteLifetime = 3;  // seconds

}  // namespace

NIGHTJAR_CLASS(UISoonInitter);

void UISoonInitter::Describe(Type<UISoonInitter>& type)
{
    type.Field("soonShift", &UISoonInitter::soonShift);
    type.Field("animationComingSoon", &UISoonInitter::animationComingSoon).Required();
    type.Method("ComingSoonUpdate", &UISoonInitter::ComingSoonUpdate);
}

void UISoonInitter::ComingSoonUpdate()
{
    Transform& control = GetTransform();
    const Placement beside{
        .parent = control, .position = control.Position() + soonShift, .rotation = control.Rotation()};
    // The copy is removed after 3 seconds whatever it is doing, so its animation should be over by
    // then.
    Destroy(Instantiate(animationComingSoon, beside), kNoteLifetime);
}

}  // namespace nightjar
