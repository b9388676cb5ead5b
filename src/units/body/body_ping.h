#pragma once

#include "foundation/timers/singleton_timer.h"

namespace nightjar {

class CharacterSkinHost;
class Material;

/// Flashes a corpse white, to show the player what a guard has just found.
class BodyPing : public Component {
public:
    /// The flash comes after a moment, and a new ping begins that moment again.
    void PingBody();

    static void Describe(Type<BodyPing>& type);

private:
    void Flash();

    Ref<CharacterSkinHost> skinHost;
    Ref<Material> pingMat;
    TimerHandle pingTimer;
};

}  // namespace nightjar
