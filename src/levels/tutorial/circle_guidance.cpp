/*
 * Shrinks a round hole in the image's material from the whole canvas down to a circle round the
 * target. SetTarget measures the target in canvas units and writes centre and radius to the
 * material. From there either the Shrink routine or OnFrame brings the radius down; `isPauseGame`
 * decides which, so the two do not both drive it.
 */
#include "levels/tutorial/circle_guidance.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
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

const Canvas& CircleGuidance::InterfaceCanvas() const
{
    if (const Ref<Object> lower = Scenes::FindObject(kCanvasName); lower && lower->Get<Canvas>()) {
        return *lower->Get<Canvas>();
    }
    Log::Error("There is no canvas named {}; the spotlight measures in its own", kCanvasName);
    return *GetInParents<Canvas>();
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

    // The shader works in the units of the interface's canvas.
    const Canvas& canvas = InterfaceCanvas();
    _corners = Target->WorldCorners();
    const auto [bottomLeft, topLeft, topRight, bottomRight] = _corners;
    // Half the diagonal, so that the circle passes through the corners: a target of 60 by 80 gives
    // 50.
    _radius = Distance(WorldToCanvasPos(canvas, bottomLeft), WorldToCanvasPos(canvas, topRight)) / 2;
    const Vec3 middle(bottomLeft.x + (bottomRight.x - bottomLeft.x) / 2, bottomLeft.y + (topLeft.y - bottomLeft.y) / 2,
                      0);
    _center = Vec4(WorldToCanvasPos(canvas, middle), 0, 0);
    for (const Vec3& corner : Rectangle::Of(canvas).WorldCorners()) {
        // The canvas corner farthest from the centre sets the start, so the hole first uncovers
        // everything. A larger radius left by an earlier call is kept.
        _currentRadius =
            std::max(_currentRadius, Distance(WorldToCanvasPos(canvas, corner), Vec2(_center.x, _center.y)));
    }

    _material = Get<Image>()->GetMaterial();
    _material->SetVector("_Center", _center);
    ShowRadius(_currentRadius);

    // An earlier routine would go on writing its radius over the new one.
    mShink.Stop();
    if (isPauseGame) {
        mShink = StartRoutine(Shrink());
    }
}

Routine CircleGuidance::Shrink()
{
    for (float time = 0; time < _shrinkTime; time += Time::RealDelta()) {
        // `_currentRadius` must stay fixed here as the starting point: from 1000 to 100 in one
        // second, 775 shows after 0.25.
        ShowRadius(Lerp(_currentRadius, _radius, time / _shrinkTime));
        co_await NextFrame();
    }
    // The loop stops short of the full fraction, so the end is set exactly. A time of zero skips
    // the loop and its division.
    ShowRadius(_radius);
}

void CircleGuidance::OnFrame()
{
    // Before the first SetTarget there is no material to write to either.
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
