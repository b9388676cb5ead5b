#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "foundation/timers/singleton_timer.h"
#include "services/audio/audio_pack.h"
#include "units/model/ihittable.h"
#include "units/skins/body_place.h"

namespace nightjar {

class MeshRenderer;

/// How hard the camera shakes at a kill.
enum class ShakeType { Weak, Strong };

/// What is seen and heard of a weapon: how the hero holds it, which animation he attacks with, and what a shot shows.
///
/// A dual weapon has a twin in the other hand, and the two take turns, this one first. The public operations go to the
/// one whose turn it is; the `Own` ones are each hand's.
class WeaponSkinX : public Component {
public:
    BodyPart GetBodyPart() const { return bodyPart; }
    Vec3 LocalScale() const { return localScale; }
    ShakeType AttackShakeType() const { return attackShakeType; }
    bool TwoHanded() const { return twoHanded; }
    bool Duals() const { return duals; }
    Ref<WeaponSkinX> Twin() const { return twin; }
    /// The twin stops being dual itself.
    void SetTwin(Ref<WeaponSkinX> newTwin);
    bool HasCircle() const { return hasCircle; }
    void SetHasCircle(bool has) { hasCircle = has; }

    void SetToRoot(Ref<Transform> root, bool isTwin);
    /// With its twin and any other copies.
    virtual void Show(bool visible);
    virtual void DisableShadows();
    /// This one alone.
    void ShowRenderer(bool visible);

    /// The hero's "Hit Style" for the next attack.
    virtual int GetAnimationNumber() const = 0;
    virtual void OnPreAttack(Vec3 /*attackDir*/) {}
    /// These two show one shot or strike, and pass the turn on.
    void SetAttackVisual(Ref<IHittable> attackTarget);
    void SetAttackVisual(Vec3 attackDir);
    void DrawTrail(Vec3 start, Vec3 end, bool animated);
    Vec3 GetShootPosition() const;
    Ref<Transform> GetAimTransform() const;

    virtual void SetAsEmpty() {}
    virtual void Reload(float /*maxTimeToReload*/) {}

    /// Runs `action` on the global timer, unless the skin has been destroyed by then.
    TimerHandle After(float seconds, std::function<void()> action);

    static void Describe(Type<WeaponSkinX>& type);

protected:
    void OnWake() override;

    virtual void SetOwnAttackVisual(Ref<IHittable> attackTarget) = 0;
    virtual void SetOwnAttackVisual(Vec3 attackDir) = 0;
    virtual void DrawOwnTrail(Vec3 /*start*/, Vec3 /*end*/, bool /*animated*/) {}
    virtual Vec3 GetOwnShootPosition() const;
    virtual Ref<Transform> GetOwnAimTransform() const;

    /// Where the weapon is. `None` plays nothing.
    void PlaySound(AudioPlace place) const;

private:
    bool IsTwinsTurn() const { return duals && shotN % 2 == 1; }
    WeaponSkinX& InTurn() { return IsTwinsTurn() ? *twin : *this; }
    const WeaponSkinX& InTurn() const { return IsTwinsTurn() ? *twin : *this; }
    void PassTurn();

    bool twoHanded = false;
    bool duals = false;
    bool hasCircle = false;
    BodyPart bodyPart = BodyPart::HandR;
    Vec3 localPos;
    Vec3 localAng;
    Vec3 localScale{1};
    ShakeType attackShakeType = ShakeType::Weak;
    List<Ref<MeshRenderer>> shadowImmitters;
    Vec3 dualsAng;
    Vec3 dualsAimAngle;

    Ref<MeshRenderer> _renderer;
    Ref<WeaponSkinX> twin;
    int shotN = 0;
};

}  // namespace nightjar
