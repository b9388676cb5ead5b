#pragma once

#include "engine/scene/layers.h"
#include "units/shooting/timed_cone_shooting_mod_fsm.h"

namespace nightjar {

class ParticleSystem;
class SpriteRenderer;

class RifleShootModData : public TimedConeShootingModData {
public:
    List<Column> Columns() override;

    static void Describe(Type<RifleShootModData>& type);

    float damage = 1;
    float killImpulse = 5;
};

/// Never misses: each shot hits at once, breaks a window in its way, and shows as a tracer that fades.
class RifleShootModFSM : public TimedConeShootingModFSM {
public:
    void Disable() override;
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<RifleShootModData>(row); }

    static void Describe(Type<RifleShootModFSM>& type);

protected:
    void OnStart() override;
    void OnAfterFrame() override;

private:
    void Shoot() override;
    void BreakWindow(Vec3 direction) const;
    void PlayTraceEffect() const;
    void SetTraceLength();
    void CheckAuthoring(Complaints& complaints) const;

    Ref<ParticleSystem> shootEffect;
    LayerMask traceMask;
    LayerMask glassMask;
    Ref<Transform> traceParent;  // the tracer runs down its y axis, and is a metre long before scaling
    Ref<SpriteRenderer> trace1;
    Ref<SpriteRenderer> trace2;
    Ref<RifleShootModData> data;
};

}  // namespace nightjar
