#pragma once

#include "units/enemies/enemy_fsm.h"

namespace nightjar {

/// The guard of a gem rush. He walks and listens, but never shoots or looks for bodies.
class GemJohnnyFSM : public EnemyFSM {
protected:
    void OnStart() override;
    void Cycle(float delta) override;
};

}  // namespace nightjar
