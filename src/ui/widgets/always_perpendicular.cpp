/*
 * Once a frame, puts the object at its parent's position plus the offset it started with, and
 * turns it like the camera's arm.
 */
#include "ui/widgets/always_perpendicular.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "levels/camera/camera_controller2.h"

namespace nightjar {

NIGHTJAR_CLASS(AlwaysPerpendicular);

void AlwaysPerpendicular::OnStart()
{
    locPos = GetTransform().LocalPosition();
}

void AlwaysPerpendicular::OnAfterFrame()
{
    // The parent's scale stretches the offset but its rotation doesn't touch it: (0, 2, 0) under a
    // scale of 1.5 stays 3 straight up.
    const Transform& parent = *GetTransform().Parent();
    GetTransform().SetPose(parent.Position() + locPos * parent.Scale(),
                           CameraController2::Instance()->armTransform->Rotation());
}

}  // namespace nightjar
