/*
 * After each frame, copies the main camera's rotation to its object, which stays unturned while
 * there is none.
 */
#include "engine/render/face_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace nightjar {

NIGHTJAR_CLASS(FaceCamera);

void FaceCamera::OnAfterFrame()
{
    if (const Ref<Camera> camera = Camera::Main()) {
        GetTransform().SetRotation(camera->GetTransform().Rotation());
    }
}

}  // namespace nightjar
