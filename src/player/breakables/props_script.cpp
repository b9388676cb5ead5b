/*
 * Breaks a prop into pieces, drops its money and may make a noise. OnCollisionEnter has
 * ColliderCheck sort the contact into harmless, breaking or breaking with noise, then calls
 * BreakBy and raises the noise itself. A break that comes straight through Break therefore raises
 * none here.
 */
#include "player/breakables/props_script.h"

#include "engine/physics/collision.h"
#include "player/character/character.h"
#include "units/perception/noise_silencer.h"
#include "units/perception/noise_transmitter.h"

namespace nightjar {
namespace {

constexpr float kPiecesLie = 2;
constexpr float kPiecesLieSpread = 0.5f;

}  // namespace

NIGHTJAR_CLASS(PropsScript);

void PropsScript::Describe(Type<PropsScript>& type)
{
    type.Extends<ShatteringBreakable>();
    type.Field("movable", &PropsScript::movable);
    type.Field("breaksByAliveEnemy", &PropsScript::breaksByAliveEnemy);
    type.Field("clear", &PropsScript::clear).Required();
    type.Field("brokenToClearRotation", &PropsScript::brokenToClearRotation);
    type.Field("moneyDrop", &PropsScript::moneyDrop);
    type.Rule([](const PropsScript& prop, Complaints& complaints) {
        if (prop.clear) {
            // BreakVirtual switches clear off, and pieces under it would vanish too.
            prop.CheckPiecesAreOutside(*prop.clear, complaints);
        }
    });
}

void PropsScript::OnWake()
{
    ShatteringBreakable::OnWake();
    moneyDrop.InstantiateCoins(GetTransform().Position(), GetTransform());
}

bool PropsScript::ShouldBreak(BreakSource source) const
{
    return Checked(source) != BreakSource::FromEnemyCollision || breaksByAliveEnemy;
}

void PropsScript::BreakVirtual(Vec3 position, Vec3 impulse)
{
    clear->GetObject().SetActive(false);
    // Multiplied on the right, so the correction turns about the clear model's own axes.
    ShowPiecesAt(clear->Position(), clear->Rotation() * FromEuler(brokenToClearRotation));
    ScatterPieces(position, impulse);
    ClearPiecesAfter(kPiecesLie, kPiecesLieSpread);
    if (moneyDrop.LootAmount > 0) {
        moneyDrop.DropMoney(GetTransform().Position());
    }
}

void PropsScript::OnCollisionEnter(const Collision& collision)
{
    const Contact contact = ColliderCheck(*collision.other);
    if (contact == Contact::Harmless) {
        return;
    }
    BreakBy(collision);
    const bool withNoise = contact == Contact::BreaksWithNoise;
    if (withNoise) {
        NoiseTransmitter::Instance()->RaiseNoise(GetTransform().Position());
    }
}

PropsScript::Contact PropsScript::ColliderCheck(const Collider& other) const
{
    // silentWalking also silences a break by a falling corpse, not just one by the hero.
    const Contact audibly = NoiseSilencer::silentWalking ? Contact::Breaks : Contact::BreaksWithNoise;
    if (YieldsToCorpse(other)) {
        return audibly;
    }
    // Tested after the corpse, so a movable prop ignores walkers yet still breaks under a falling
    // body.
    if (movable || !YieldsToWalker(other)) {
        return Contact::Harmless;
    }
    // Guards are not alarmed by their own clumsiness.
    return other.Get<Character>() ? audibly : Contact::Breaks;
}

}  // namespace nightjar
