/*
 * Ends a level by helicopter: the first unit's turn towards it sets the camera, and the last
 * unit's entry sends the craft off. With ManualRise set, RiseManually starts the flight and the
 * zoom instead. Both ways go through FlyOff, which raises eventRise.
 */
#include "levels/set_pieces/helicopter_resque.h"

#include "engine/particles/particle_system.h"
#include "foundation/logging/dlog.h"
#include "levels/camera/camera_controller2.h"
#include "levels/set_pieces/helicopter_anim.h"

namespace nightjar {
namespace {

constexpr float kSkyZoom = 1.5f;
constexpr float kLookUp = 5;  // degrees
constexpr float kRiseDelay = 1;

}  // namespace

NIGHTJAR_CLASS(HelicopterResque);

void HelicopterResque::Describe(Type<HelicopterResque>& type)
{
    type.Extends<LevelEndNode>();
    type.Field("helicopter", &HelicopterResque::helicopter).Required();
    type.Field("playerPos", &HelicopterResque::playerPos);
    type.Field("playerAng", &HelicopterResque::playerAng);
    type.Field("endWinEffect", &HelicopterResque::endWinEffect);
}

void HelicopterResque::DrawPlaces() const
{
    LevelEndNode::DrawPlaces();
    // Drawn beside the base class's two points, in red to tell the hero's last place from them.
    DrawPlace(playerPos, Color::Red);
}

void HelicopterResque::SetupAfterEnterEvent()
{
    FirstUser().eventRotatedOutside.Add(this, [this] {
        const Ref<CameraController2> camera = CameraController2::Instance();
        camera->StrictToAxisX();
        if (!ManualRise) {
            MoveCameraOut(kSkyZoom);
            camera->ang0 -= kLookUp;
        }
    });
    if (!ManualRise) {
        DLog::Log("I need to go off! {}", Ref(&LastUser()).As<Component>()->GetObject().Name());
        // Bound to the entry and not to the last turn, so the craft may leave while that unit is
        // still turning.
        LastUser().eventEntered.Add(this, &HelicopterResque::FlyOff);
    }
}

void HelicopterResque::RiseManually()
{
    FlyOff();
    MoveCameraOut(kDepartureZoom);
}

void HelicopterResque::FlyOff()
{
    helicopter->FlyOff();
    if (endWinEffect) {
        endWinEffect->Play();
    }
    // The flight tween lasts 3 seconds, so the event comes while the craft is still on its way.
    SingletonTimer::AddTimer(kRiseDelay, [this] { eventRise.Raise(); });
}

}  // namespace nightjar
