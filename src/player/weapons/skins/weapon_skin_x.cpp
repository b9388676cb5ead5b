/*
 * Routes each shot, trail and aim query of a weapon to the hand whose turn it is, and also places,
 * shows and sounds the skin. InTurn picks this skin or its twin by the parity of shotN, and
 * SetAttackVisual moves that count on. DrawTrail, GetShootPosition and GetAimTransform only read
 * it, so they must come before SetAttackVisual to speak of the same hand.
 */
#include "player/weapons/skins/weapon_skin_x.h"

#include "engine/render/mesh_renderer.h"
#include "foundation/logging/dlog.h"
#include "services/audio/audio_manager.h"

namespace nightjar {

void WeaponSkinX::Describe(Type<WeaponSkinX>& type)
{
    type.Field("twoHanded", &WeaponSkinX::twoHanded);
    type.Field("duals", &WeaponSkinX::duals);
    type.Field("hasCircle", &WeaponSkinX::hasCircle);
    type.Field("bodyPart", &WeaponSkinX::bodyPart);
    type.Field("localPos", &WeaponSkinX::localPos);
    type.Field("localAng", &WeaponSkinX::localAng);
    type.Field("localScale", &WeaponSkinX::localScale);
    type.Field("attackShakeType", &WeaponSkinX::attackShakeType);
    type.Field("shadowImmitters", &WeaponSkinX::shadowImmitters);
    type.Field("dualsAng", &WeaponSkinX::dualsAng);
    type.Field("dualsAimAngle", &WeaponSkinX::dualsAimAngle);
    // Catches in the authored data what ShowRenderer could otherwise only log at run time.
    type.Rule([](const WeaponSkinX& skin, Complaints& complaints) {
        if (!skin.Get<MeshRenderer>()) {
            complaints.emplace_back("a weapon is shown and hidden by a MeshRenderer on its root");
        }
    });
}

void WeaponSkinX::OnWake()
{
    _renderer = Get<MeshRenderer>();
}

// The twin must exist, as it is dereferenced at once. With duals cleared, its own InTurn resolves
// to itself, so a call passed to it goes no further.
void WeaponSkinX::SetTwin(Ref<WeaponSkinX> newTwin)
{
    twin = newTwin;
    twin->duals = false;
}

void WeaponSkinX::SetToRoot(Ref<Transform> root, bool isTwin)
{
    Transform& transform = GetTransform();
    transform.SetParent(root, Keep::Local);
    transform.SetLocalPosition(localPos);
    transform.SetLocalScale(localScale);
    if (isTwin) {
        // First, because the aim transform may be the skin's own.
        GetAimTransform()->SetLocalEuler(dualsAimAngle);
    }
    transform.SetLocalEuler(isTwin ? dualsAng : localAng);
}

void WeaponSkinX::Show(bool visible)
{
    ShowRenderer(visible);
    if (twin) {
        // ShowRenderer, not Show, so an override of Show in the twin does not run.
        twin->ShowRenderer(visible);
    }
}

void WeaponSkinX::ShowRenderer(bool visible)
{
    if (_renderer) {
        _renderer->SetEnabled(visible);
    } else {
        DLog::Error("There is no renderer at the root of the weapon {}", GetObject().Name());
    }
}

void WeaponSkinX::DisableShadows()
{
    for (const Ref<MeshRenderer>& renderer : shadowImmitters) {
        renderer->SetCastsShadows(false);
    }
    if (twin) {
        // A virtual call that recurses, so two skins must not be each other's twin, or it would
        // never end.
        twin->DisableShadows();
    }
}

void WeaponSkinX::SetAttackVisual(Ref<IHittable> attackTarget)
{
    InTurn().SetOwnAttackVisual(attackTarget);
    PassTurn();
}

void WeaponSkinX::SetAttackVisual(Vec3 attackDir)
{
    InTurn().SetOwnAttackVisual(attackDir);
    PassTurn();
}

void WeaponSkinX::PassTurn()
{
    // The count is kept in the first skin alone: 0 shows this one, 1 the twin, 2 this one again. A
    // single weapon stays at 0.
    if (duals) {
        ++shotN;
    }
}

void WeaponSkinX::DrawTrail(Vec3 start, Vec3 end, bool animated)
{
    InTurn().DrawOwnTrail(start, end, animated);
}

Vec3 WeaponSkinX::GetShootPosition() const
{
    return InTurn().GetOwnShootPosition();
}

Ref<Transform> WeaponSkinX::GetAimTransform() const
{
    return InTurn().GetOwnAimTransform();
}

Vec3 WeaponSkinX::GetOwnShootPosition() const
{
    return GetTransform().Position();
}

Ref<Transform> WeaponSkinX::GetOwnAimTransform() const
{
    return GetTransform();
}

void WeaponSkinX::PlaySound(AudioPlace place) const
{
    if (place != AudioPlace::None) {
        AudioManager::PlayAtPosition(place, GetTransform().Position());
    }
}

TimerHandle WeaponSkinX::After(float seconds, std::function<void()> action)
{
    return SingletonTimer::AddTimer(seconds, [skin = Ref(this), action = std::move(action)] {
        // Tested when the timer fires, not when it is set, so the action may use the skin.
        if (skin) {
            action();
        }
    });
}

}  // namespace nightjar
