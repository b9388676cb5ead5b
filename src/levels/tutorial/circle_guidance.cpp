#include "levels/tutorial/circle_guidance.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace nightjar {

NIGHTJAR_CLASS(CircleGuidance);

void CircleGuidance::Describe(Type<CircleGuidance>& type)
{
    type.Rule([](const CircleGuidance& spotlight, Complaints& complaints) {
        const Ref<Image> image = spotlight.Get<Image>();
        if (!image || !image->GetMaterial()) {
            complaints.emplace_back("it needs an image with a spotlight material on its object");
        }
    });
}

Vec2 CircleGuidance::WorldToCanvasPos(const Canvas& canvas, Vec3 world)
{
    return canvas.ScreenToLocal(Vec2(world), canvas.GetTransform()).value_or(Vec2(0));
}

void CircleGuidance::SetTarget(Ref<Rectangle> target, bool pauseGame, float timer)
{
    Target = target;
    _shrinkTime = timer;
    isPauseGame = pauseGame;

    // The shader works in the units of the canvas that draws it.
    const Canvas& canvas = *GetInParents<Canvas>();
    const auto [bottomLeft, topLeft, topRight, bottomRight] = Target->WorldCorners();
    _radius = Distance(WorldToCanvasPos(canvas, bottomLeft), WorldToCanvasPos(canvas, topRight)) / 2;
    _center = WorldToCanvasPos(canvas, Target->WorldCenter());
    for (const Vec3& corner : Rectangle::Of(canvas).WorldCorners()) {
        _currentRadius = std::max(_currentRadius, Distance(WorldToCanvasPos(canvas, corner), _center));
    }

    _material = Get<Image>()->GetMaterial();
    _material->SetVector("_Center", Vec4(_center, 0, 0));
    ShowRadius(_currentRadius);

    mShink.Stop();
    if (isPauseGame) {
        mShink = StartRoutine(Shrink());
    }
}

Routine CircleGuidance::Shrink()
{
    for (float time = 0; time < _shrinkTime; time += Time::RealDelta()) {
        ShowRadius(Lerp(_currentRadius, _radius, time / _shrinkTime));
        co_await NextFrame();
    }
    ShowRadius(_radius);
}

void CircleGuidance::OnFrame()
{
    if (isPauseGame || !Target) {
        return;
    }
    _currentRadius = SmoothDamp(_currentRadius, _radius, _shrinkVelocity, _shrinkTime, Time::Delta());
    ShowRadius(_currentRadius);
}

void CircleGuidance::ShowRadius(float radius)
{
    _material->SetFloat("_Slider", radius);
}

}  // namespace nightjar
