#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

class Canvas;
class Material;
class Rectangle;

/// A spotlight: the round hole in its full-screen image closes in on a target.
class CircleGuidance : public Component {
public:
    /// With `pauseGame` the hole closes evenly in real time; without, it eases in game time.
    void SetTarget(Ref<Rectangle> target, bool pauseGame, float timer);
    void ClearTaget() { Target = nullptr; }
    /// Takes the point's x and y as pixels of the screen.
    static Vec2 WorldToCanvasPos(const Canvas& canvas, Vec3 world);

    static void Describe(Type<CircleGuidance>& type);

private:
    void OnFrame() override;
    Routine Shrink();
    void ShowRadius(float radius);

    /// The interface's canvas, in whose units the hole is measured.
    static constexpr std::string_view kCanvasName = "UICanvasStaticLower";

    const Canvas& InterfaceCanvas() const;

    Ref<Rectangle> Target;
    Ref<Material> _material;
    std::array<Vec3, 4> _corners;  // of the target, in the world: bottom left, top left, top right, bottom right
    Vec4 _center;                  // x and y; this and the radii are in the canvas's units
    float _radius = 0;
    float _currentRadius = 0;
    float _shrinkTime = 0.5f;  // seconds
    float _shrinkVelocity = 0;
    bool isPauseGame = false;
    RoutineHandle mShink;
};

}  // namespace nightjar
