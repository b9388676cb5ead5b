#pragma once

#include "player/weapons/skins/firearm_skin.h"

namespace nightjar {

/// A firearm that shows an arrow being drawn back before each shot.
class BowSkin : public FirearmSkin {
public:
    static void Describe(Type<BowSkin>& type);

private:
    void OnStart() override;
    void ShowShot() override;
    void ArrowStart();
    void ArrowEnd();

    Ref<Transform> fakeArrow;
    float arrowStartDelay = 0;
    float arrowMoveDepth = 0;  // along the arrow's local z
    float arrowMoveDuration = 0;
    float z0 = 0;
};

}  // namespace nightjar
