#pragma once

#include "engine/scene/object.h"
#include "foundation/variables/references.h"

namespace nightjar::inline Zantric {

/// Ties its object's position, rotation and scale to references, each in either direction, every frame.
class TransformExtended : public Component {
public:
    /// "Set" writes the transform from the reference, "Read" the reference from the transform.
    enum class UpdaterStyle { DoNothing, SetGlobal, SetLocal, ReadGlobal, ReadLocal };

    static void Describe(Type<TransformExtended>& type);

    UpdaterStyle updPosition = UpdaterStyle::DoNothing;
    UpdaterStyle updRotation = UpdaterStyle::DoNothing;
    UpdaterStyle updScale = UpdaterStyle::DoNothing;
    Vector3Reference position;
    Vector3Reference rotation;  // degrees
    Vector3Reference scale;

private:
    void OnFrame() override;
};

}  // namespace nightjar::inline Zantric
