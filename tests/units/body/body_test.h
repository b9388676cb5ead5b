#pragma once

#include "support/game_test.h"
#include "units/body/damageable.h"

namespace nightjar {

/// A mindless enemy body called "Body1" on a floor, with the timer and the effect pool that it needs.
class BodyTest : public GameTest {
protected:
    /// `changes` are entries of the body's object, and `more` further objects.
    void Load(std::string_view changes = "", std::string_view more = "")
    {
        LoadObjects(fmt::format(R"(
Timer: {{components: {{SingletonTimer: {{}}}}}}
Pool: {{use: effects/pool}}
Floor: {{layer: Ground, components: {{BoxCollider: {{size: [60, 1, 60], center: [0, -0.5, 0]}}}}}}
Body1: {{use: enemies/body, {}}}
{})",
                                changes, more));
        body = Find<Damageable>("Body1");
    }

    void Kill(Vec3 impulse = {}) const { body->DoDamage(body->Health(), -impulse, impulse, true); }

    Ref<Damageable> body;
};

}  // namespace nightjar
