#pragma once

#include "units/shooting/cone_shooting_mod_fsm.h"

#include <memory>

namespace nightjar {

class Animator;
class CharacterModifier;
class CharacterModifiersModule;
class ParticleSystem;
class ParticlesOverlap;

/// A spray's damage and sweep. Times are in seconds, the span in degrees.
class SprayShootModData : public ConeShootingModData {
public:
    List<Column> Columns() override;

    static void Describe(Type<SprayShootModData>& type);

    float streamDamage = 0.5f;      // of one tick of the stream
    float streamDamageRate = 0.2f;  // least time between two ticks
    float modifierRate = 0.3f;      // least time between two doses of the status effect
    float modifierDamage = 0.05f;   // a tick of the status effect
    float rotationSpan = 70;        // of the sweep, to either side
    float rotationTime = 3;         // of one sweep
    float stateTime = 3;            // he goes on for so long after losing his target
};

/// Sprays a toxic or freezing stream at his target and sweeps it from side to side about the way he first turned,
/// while his cone keeps pointing that way. The stream's particles hurt the hero where they touch him and give him its
/// status effect, each at its own pace; once the effect is on him, the stream's ticks come through it rather than as
/// blows. Losing his target, he sprays on a while before he is finished.
class SprayShootModFSM : public ConeShootingModFSM {
public:
    void Act(float delta) override;
    void Interrupt() override;
    bool isFinished() const override;
    void Disable() override;
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<SprayShootModData>(row); }

    /// What the stream puts on the hero. Whoever else applies it shares this one object.
    Ref<CharacterModifier> SprayModifier() const;

    /// A particle of the stream touches the hero.
    void ParticlesOverlapEventHit();

    static void Describe(Type<SprayShootModFSM>& type);

protected:
    void OnStart() override;

private:
    static constexpr float sweepPhase = 2.01f;  // periods of the sine in one sweep: a little more than one

    void OnFrame() override;
    void StartSpray();
    void StopAimer();
    void CheckAuthoring(Complaints& complaints) const;

    Ref<ParticleSystem> shootVfx;
    Ref<ParticlesOverlap> particlesOverlap;
    std::unique_ptr<CharacterModifier> sprayModifier;

    Ref<SprayShootModData> data;
    Ref<Animator> animator;
    Ref<CharacterModifiersModule> modifiersModule;
    float streamDamageTimer = 0;  // seconds until the stream may hurt again
    float modifierTimer = 0;      // and until the effect may be given again
    bool inited = false;          // he is spraying
    float rotationTimer = 0;      // seconds into the sweep
    float startAngle = 0;         // the yaw that he first turned to
    float stateTimer = 0;         // seconds left after losing his target
};

}  // namespace nightjar
