/*
 * Moves a helicopter by two waves about its starting place and pushes its rope with a third,
 * uneven one, until FlyOff hands the position over to a tween. The idle flag decides which of the
 * two owns the position; the rotor turns in both states.
 */
#include "levels/set_pieces/helicopter_anim.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "foundation/math/geometry.h"

namespace nightjar {
namespace {

// Its sideways drift, against its bobbing.
constexpr float kDriftWidth = 2;
// At equal rates the craft would slide to and fro on one slanted line.
constexpr float kDriftRate = 1.1f;

constexpr float kSecondGustRate = 1.5f;
constexpr float kFlyOffDistance = 10;  // metres, both ahead and up
constexpr float kFlyOffTime = 3;

}  // namespace

NIGHTJAR_CLASS(HelicopterAnim);

void HelicopterAnim::Describe(Type<HelicopterAnim>& type)
{
    type.Field("floatAmplitude", &HelicopterAnim::floatAmplitude);
    type.Field("floatFrequency", &HelicopterAnim::floatFrequency);
    type.Field("rotorSpeed", &HelicopterAnim::rotorSpeed);
    type.Field("rotorTransform", &HelicopterAnim::rotorTransform).Required();
    type.Field("ropeForces", &HelicopterAnim::ropeForces);
    type.Field("forcePow", &HelicopterAnim::forcePow);
    type.Field("forcePowI", &HelicopterAnim::forcePowI);
    type.Field("idle", &HelicopterAnim::idle);
}

void HelicopterAnim::OnStart()
{
    loadTime = Time::Now();
    // The waves swing about this fixed place; taken from the present position, the offsets would
    // add up frame by frame.
    x0 = GetTransform().Position().x;
    y0 = GetTransform().Position().y;
}

void HelicopterAnim::OnFrame()
{
    rotorTransform->Rotate(kUp * rotorSpeed * Time::Delta());
    if (idle) {
        Hover();
        BlowRope();
    }
}

float HelicopterAnim::Wave(float average, float amplitude, float frequency) const
{
    return Helper::WaveSin(static_cast<float>(Time::Now() - loadTime), average, amplitude, frequency);
}

void HelicopterAnim::Hover()
{
    const float x = Wave(x0, kDriftWidth * floatAmplitude, kDriftRate * floatFrequency);
    const float y = Wave(y0, floatAmplitude, floatFrequency);
    GetTransform().SetPosition({x, y, GetTransform().Position().z});
}

void HelicopterAnim::BlowRope() const
{
    // Both waves stay between 0 and 1, and so does their mean, so the wind changes in strength but
    // never turns round.
    const float gust = (Wave(0.5f, 0.5f, floatFrequency) + Wave(0.5f, 0.5f, kSecondGustRate * floatFrequency)) / 2;
    const Vec3 wind = -GetTransform().Forward() * gust;
    for (int link = 0; link < ropeForces.Count(); ++link) {
        // With forcePow 2 and forcePowI 0.5, link 0 gets 2 and link 3 gets 2 + 0.5 * 9 = 6.5 times
        // the wind.
        ropeForces[link]->AddForce(wind * (forcePow + forcePowI * static_cast<float>(link * link)));
    }
}

void HelicopterAnim::FlyOff()
{
    Transform& craft = GetTransform();
    craft.TweenPosition(craft.Position() + (craft.Forward() + kUp) * kFlyOffDistance, kFlyOffTime)
        .SetEase(Ease::InQuad);
    // Otherwise Hover would set the position each frame and undo the tween.
    idle = false;
}

}  // namespace nightjar
