#pragma once

#include "engine/scene/component.h"

namespace nightjar {

/// Holds its object's world rotation to that of a source, once everything else in the frame has moved.
class RotationConstraint : public Component {
public:
    Ref<Transform> Source() const { return source; }
    /// With none the object is left alone.
    void SetSource(Ref<Transform> newSource) { source = newSource; }

    static void Describe(Type<RotationConstraint>& type);

private:
    friend class Animations;

    void OnEnable() override;
    void OnDisable() override;
    void Update();

    Ref<Transform> source;
};

}  // namespace nightjar
