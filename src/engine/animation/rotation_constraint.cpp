/*
 * Copies the source's world rotation onto its own object at each `Update`, and is listed in
 * `Animations` only while it is enabled, since enabling adds it and disabling removes it.
 */
#include "engine/animation/rotation_constraint.h"

#include "engine/animation/animations.h"
#include "engine/scene/object.h"

namespace nightjar {

NIGHTJAR_CLASS(RotationConstraint);

void RotationConstraint::Describe(Type<RotationConstraint>& type)
{
    type.Field("source", &RotationConstraint::source);
}

void RotationConstraint::OnEnable()
{
    Animations::Instance().constraints.Add(*this);
}

void RotationConstraint::OnDisable()
{
    Animations::Instance().constraints.Remove(*this);
}

void RotationConstraint::Update()
{
    if (source) {
        GetTransform().SetRotation(source->Rotation());
    }
}

}  // namespace nightjar
