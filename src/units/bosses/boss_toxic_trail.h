#pragma once

#include "units/trails/unit_trail.h"

namespace nightjar {

class Object;
class SprayShootModFSM;

/// The puddles behind a spraying boss who has been hit. Each carries the very effect of his stream.
class BossToxicTrail : public UnitTrail {
public:
    static void Describe(Type<BossToxicTrail>& type);

private:
    void Spawn(Vec3 position, Vec3 direction) override;

    Ref<Object> toxicSpotTemplate;  // with a ToxicZone
    Ref<SprayShootModFSM> toxicShootMod;
};

}  // namespace nightjar
