#pragma once

#include "levels/set_pieces/level_end_node.h"

namespace nightjar {

class HelicopterAnim;
class ParticleSystem;

/// The exit on a roof. The helicopter flies off once everyone has reached it, and the hero stays to see it go.
class HelicopterResque : public LevelEndNode {
public:
    void RiseManually() override;

    /// Where the hero ends, as an offset from the exit, and his yaw there.
    Vec3 PlayerPos() const { return playerPos; }
    float PlayerAng() const { return playerAng; }

    static void Describe(Type<HelicopterResque>& type);

private:
    void SetupAfterEnterEvent() override;
    void DrawPlaces() const override;
    void FlyOff();

    Ref<HelicopterAnim> helicopter;
    Vec3 playerPos;
    float playerAng = 0;
    Ref<ParticleSystem> endWinEffect;
};

}  // namespace nightjar
