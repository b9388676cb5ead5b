/*
 * Hides the stains, waits a frame, then starts one every 0.2 seconds; each grows and fades in over
 * 0.4, so neighbours overlap.
 */
#include "units/body/blood_stains.h"

#include "engine/render/sprite_renderer.h"

namespace nightjar {

namespace {

constexpr float kSpreadTime = 0.4f;
constexpr float kStainInterval = 0.2f;

}  // namespace

NIGHTJAR_CLASS(BloodStains);

void BloodStains::Describe(Type<BloodStains>& type)
{
    type.Field("blood", &BloodStains::blood);
}

void BloodStains::OnStart()
{
    StartRoutine(Spread());
}

Routine BloodStains::Spread()
{
    for (const Ref<SpriteRenderer>& stain : blood) {
        stain->GetObject().SetActive(false);
    }
    co_await NextFrame();

    for (const Ref<SpriteRenderer>& stain : blood) {
        stain->GetObject().SetActive(true);
        Transform& place = stain->GetTransform();
        // Has to be read before the scale is zeroed, as it is the size to grow back to.
        const Vec3 fullSize = place.LocalScale();
        place.SetLocalScale(0.0f);
        place.TweenScale(fullSize, kSpreadTime);

        // The first stain may itself be half faded in by now, which doesn't matter because the
        // alpha is replaced.
        Color clear = blood.front()->GetColor();
        clear.a = 0;
        stain->SetColor(clear);
        stain->TweenAlpha(1, kSpreadTime);
        co_await Seconds(kStainInterval);
    }
}

}  // namespace nightjar
