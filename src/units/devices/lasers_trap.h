#pragma once

#include "services/audio/audio_pack.h"
#include "units/devices/ijammerable.h"
#include "units/devices/ipowered.h"
#include "units/model/iunit.h"

namespace nightjar {

class LaserElement;
class Material;
class MeshRenderer;
class ParticleSystem;

/// A laser trap: beams that are its children, each reaching to the first thing in its way. Whoever touches a live beam
/// is electrocuted, and the level's alarm goes off. After a jolt the trap rests for `damagePeriod`, but only towards
/// the one it touched last: anyone else who meets a beam meanwhile is jolted at once.
///
/// It is waiting, its beams folded, until play begins. Then it is live, and its beams unfold in `activateTime`,
/// harmless until they are out. Jammed or without power it is not live: they fold away, as harmlessly, and stay
/// folded. Every change between live and not starts the fold again from its beginning.
class LasersTrap : public Component, public IPowered, public IJammerable {
public:
    static constexpr float activateTime = 0.17f;  // seconds to fold or unfold
    static constexpr float smallNumber = 0.001f;

    void PowerOn() override;
    void PowerOff() override;
    void JamOn() override;
    void JamOff() override;
    JammerableType GetJammerableType() const override { return JammerableType::Laser; }
    bool ShouldCheck() const { return true; }

    /// Powered and not jammed.
    bool IsLive() const { return powered && !jammed; }
    /// Live and fully unfolded.
    bool Hurts() const { return IsLive() && activatedPercentage >= 1; }
    const List<Ref<LaserElement>>& Lasers() const { return lasers; }

    static void Describe(Type<LasersTrap>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void UpdateLasers();
    void UnitCollision(Ref<IUnit> target, Vec3 impulse);
    void Electrocute(Ref<IUnit> target, Vec3 impulse);
    void UpdateActivation();

    float damagePeriod = 1;  // seconds
    float damageAmount = 1;
    float hitImpulse = 5;
    UnitRole targetsMask = UnitRole::None;
    List<Ref<MeshRenderer>> deactivatedWires;
    Ref<Material> activatedMat;
    Ref<Material> deactivatedMat;
    Ref<ParticleSystem> electrocuteEffect;
    AudioPack::AudioPlace electrocuteSound = AudioPack::AudioPlace::MP5_Electrify;

    List<Ref<LaserElement>> lasers;
    Ref<IUnit> lastTarget;   // the one touched last, whom the rest after a jolt spares
    float damagedTimer = 0;  // seconds
    float alertedTimer = 0;  // seconds
    bool powered = true;
    bool jammed = false;
    bool prevActive = true;
    float activatedPercentage = 0;
};

}  // namespace nightjar
