#pragma once

#include "engine/math/color.h"
#include "foundation/singletons/singleton_mono.h"

#include <memory>

namespace nightjar::inline Zantric {

/// A light that flashes in a new colour each time and fades back to grey.
class Lamp {
public:
    static constexpr Color neutral = Color::FromBytes(120, 120, 120, 108);

    void StartFlash();
    void EndFlash() { activatedPower = 0; }
    void UpdateLights(float deltaTime);
    bool isShining() const;
    Color GetColor() const;

    bool inSingleton = false;  // for its holder's use

private:
    float colorHue = 0;
    float activatedPower = 0;
};

/// A list of a scene's lamps. It does not drive them.
class SingletonLampUpdater : public SingletonMono<SingletonLampUpdater> {
public:
    /// Lists a lamp once.
    void AddLamp_(const std::shared_ptr<Lamp>& lamp);
    /// Lamps do not list themselves: this does nothing.
    static void AddLamp(const std::shared_ptr<Lamp>& /*lamp*/) {}

private:
    List<std::shared_ptr<Lamp>> lamps;
};

}  // namespace nightjar::inline Zantric
