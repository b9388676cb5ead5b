#include "services/motion/lamp.h"

#include "engine/content/type.h"
#include "engine/math/random.h"

namespace nightjar::inline Zantric {
namespace {

// Each flash moves at least this far round the colour wheel, and up to so much more.
constexpr float kLeastHueStep = 0.2f;
constexpr float kHueStepSpread = 0.7f;
constexpr float kFadeRate = 0.5f;  // per second
constexpr float kFaintestPower = 0.001f;

}  // namespace

void Lamp::StartFlash()
{
    activatedPower = 1;
    colorHue += Random::Value() * kHueStepSpread + kLeastHueStep;
    if (colorHue > 1) {
        colorHue -= 1;
    }
}

void Lamp::UpdateLights(float deltaTime)
{
    activatedPower = std::max(0.0f, activatedPower - kFadeRate * deltaTime);
}

bool Lamp::isShining() const
{
    return activatedPower > kFaintestPower;
}

Color Lamp::GetColor() const
{
    return isShining() ? Lerp(neutral, Color::FromHsv({colorHue, 1, 1}), activatedPower) : neutral;
}

NIGHTJAR_CLASS(SingletonLampUpdater);

void SingletonLampUpdater::AddLamp_(const std::shared_ptr<Lamp>& lamp)
{
    if (!lamps.Contains(lamp)) {
        lamps.push_back(lamp);
    }
}

}  // namespace nightjar::inline Zantric
