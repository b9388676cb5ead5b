#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace nightjar {

/// Turns the hero's model on his page as a finger drags across the screen, and lets it spin on for a while after.
class UIHeroRotator : public Component, public DragListener {
public:
    static constexpr float minSpeed = 0.01f;  // degrees a frame below which the spin stops

    void ResetRotation();
    void StopRotation();
    /// After someone else has turned the model.
    void UpdateCurrentRotation();
    void Enable() { canDrag = true; }
    void Disable() { canDrag = false; }
    bool CanDrag() const { return canDrag; }
    float CurrentRotation() const { return currentRotation; }

    /// Degrees; a positive step turns the model to its left.
    void RotateHero(float rotation);

    // The finger's place comes from the touches, not from the pointer.
    void OnBeginDrag(const Pointer&);
    void OnDrag(const Pointer&) override;
    void OnEndDrag(const Pointer&);

    void OnDragBegin(const Pointer& pointer) override { OnBeginDrag(pointer); }
    void OnDragEnd(const Pointer& pointer) override { OnEndDrag(pointer); }

    static void Describe(Type<UIHeroRotator>& type);

private:
    void OnEnable() override { ResetRotation(); }
    Routine InertiaAnimation();
    void StopInertia();

    Ref<Transform> hero;
    float startRotation = 180;       // degrees: facing the camera
    float fullScreenRotation = 400;  // degrees for a drag across the whole width
    float maxInertiaRotation = 40;   // degrees a frame
    float fadeInertiaMultiplier = 0.1f;
    bool canDrag = true;
    float currentRotation = 0;
    float lastTouchPosX = 0;
    float targetRotation = 0;  // the last step
    bool isDragged = false;
    RoutineHandle inertia;
};

}  // namespace nightjar
