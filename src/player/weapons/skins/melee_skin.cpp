/*
 * Plays a melee weapon's sounds and particles round an attack and, if it is OnPlechi, swaps the
 * model in the hand for the shoulder copies and back. Two flags steer that swap: onPlechiCurrent
 * says where the weapon belongs, currentVisible whether it may be seen at all. They are kept apart
 * so that hiding the weapon does not lose its place.
 */
#include "player/weapons/skins/melee_skin.h"

#include "engine/particles/particle_system.h"
#include "player/character/attacker_module.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"

namespace nightjar {

namespace {

// Seconds.
constexpr float kEffectLifetime = 2;
constexpr float kIntoHandDelay = 0.2f;
constexpr float kOntoShouldersDelay = 1;

// Each call plays its own copy, so quick strikes can overlap; the copy is destroyed after
// kEffectLifetime even if particles are still alive.
void PlayOnce(Ref<ParticleSystem> effect, const Placement& placement)
{
    const Ref<ParticleSystem> copy = Instantiate(effect, placement);
    copy->Play();
    Destroy(copy->GetObject(), kEffectLifetime);
}

}  // namespace

NIGHTJAR_CLASS(MeleeSkin);

void MeleeSkin::IntChance::Describe(Type<IntChance>& type)
{
    type.Field("style", &IntChance::style).Required();
    // Stays 1 when left out, so a list without chances weighs its styles alike.
    type.Field("chance", &IntChance::chance);
    type.Shorthand("style");
}

void MeleeSkin::Describe(Type<MeleeSkin>& type)
{
    type.Extends<WeaponSkinX>();
    type.Field("audioPlace", &MeleeSkin::audioPlace);
    type.Field("animationStyles", &MeleeSkin::animationStyles);
    type.Field("soundDelay", &MeleeSkin::soundDelay);
    type.Field("particlesPreHitDelay", &MeleeSkin::particlesPreHitDelay);
    type.Field("isParticlesOnHitAlongPlayerForward", &MeleeSkin::isParticlesOnHitAlongPlayerForward);
    type.Field("particlesPreHit", &MeleeSkin::particlesPreHit);
    type.Field("particlesOnHit", &MeleeSkin::particlesOnHit);
    type.Field("OnPlechi", &MeleeSkin::OnPlechi);
    type.Field("Plechi1pos", &MeleeSkin::Plechi1pos);
    type.Field("Plechi1ang", &MeleeSkin::Plechi1ang);
    type.Field("Plechi2pos", &MeleeSkin::Plechi2pos);
    type.Field("Plechi2ang", &MeleeSkin::Plechi2ang);
    type.Rule([](const MeleeSkin& skin, Complaints& complaints) {
        // GetAnimationNumber dereferences a pick from this list, so it cannot be empty.
        if (skin.animationStyles.empty()) {
            complaints.emplace_back("animationStyles needs at least one entry");
        }
    });
}

void MeleeSkin::OnStart()
{
    if (OnPlechi) {
        PlaceOnPlechi(true);
    }
}

// Draws anew at each call: with chances 1 and 3, the second style comes about three times in four.
int MeleeSkin::GetAnimationNumber() const
{
    return FrameworkExtensions::GetRandom(animationStyles)->style;
}

void MeleeSkin::OnPreAttack(Vec3 /*attackDir*/)
{
    if (particlesPreHit) {
        After(particlesPreHitDelay, [this] { PlayPreHitEffect(); });
    }
    After(soundDelay, [this] { PlaySound(audioPlace); });
    if (OnPlechi) {
        TakeInHandForAWhile();
    }
}

void MeleeSkin::SetOwnAttackVisual(Ref<IHittable> /*attackTarget*/)
{
    PlayHitEffect(GetTransform().Position());
}

void MeleeSkin::SetOwnAttackVisual(Vec3 /*attackDir*/)
{
    // With only a direction given, the effect appears at the hero; the overload above uses the
    // weapon's own position.
    PlayHitEffect(GameConnector::PlayerAttacker()->GetTransform().Position());
}

void MeleeSkin::PlayPreHitEffect() const
{
    Transform& hero = GameConnector::PlayerAttacker()->GetTransform();
    PlayOnce(particlesPreHit, {.parent = hero, .position = hero.Position()});
}

void MeleeSkin::PlayHitEffect(Vec3 position) const
{
    if (!particlesOnHit) {
        return;
    }
    Placement placement{.position = position};
    if (isParticlesOnHitAlongPlayerForward) {
        placement.rotation = LookRotation(GameConnector::Player()->GetTransform().Forward(), kUp);
    }
    PlayOnce(particlesOnHit, placement);
}

void MeleeSkin::TakeInHandForAWhile()
{
    // Old timers would put the weapon back on the shoulders in mid-swing. After attacks at 0 and
    // 0.6 s it returns at 1.6 s, not at 1 s.
    kostylTimer1.Disable();
    kostylTimer2.Disable();
    kostylTimer1 = After(kIntoHandDelay, [this] { PlaceOnPlechi(false); });
    kostylTimer2 = After(kOntoShouldersDelay, [this] { PlaceOnPlechi(true); });
}

void MeleeSkin::PlaceOnPlechi(bool onPlechi)
{
    // Stored even while hidden, so a timer that fires then is not lost: Show(true) applies it
    // later.
    onPlechiCurrent = onPlechi;
    if (currentVisible) {
        // The override must not be called here: Show(true) would come back to this method without
        // end.
        WeaponSkinX::Show(!onPlechi);
        ShowShoulderCopies(onPlechi);
    }
}

void MeleeSkin::Show(bool visible)
{
    currentVisible = visible;
    if (visible) {
        PlaceOnPlechi(onPlechiCurrent);
    } else {
        WeaponSkinX::Show(false);
        ShowShoulderCopies(false);
    }
}

void MeleeSkin::ShowShoulderCopies(bool visible) const
{
    for (const Ref<WeaponSkinX>& copy : {Plechi1, Plechi2}) {
        // A weapon that is not carried on the shoulders may have no copies.
        if (copy) {
            copy->ShowRenderer(visible);
        }
    }
}

void MeleeSkin::DisableShadows()
{
    WeaponSkinX::DisableShadows();
    for (const Ref<WeaponSkinX>& copy : {Plechi1, Plechi2}) {
        if (copy) {
            copy->DisableShadows();
        }
    }
}

}  // namespace nightjar
