/*
 * Shatters a pane into shards. Other code can call Break directly, and OnCollisionEnter does so
 * through BreakBy once ColliderCheck has passed the contact. BreakVirtual then removes the whole
 * pane or just its renderer, and shows and scatters the shards.
 */
#include "player/breakables/glass_script.h"

#include "engine/navigation/nav_obstacle.h"
#include "engine/render/mesh_renderer.h"
#include "player/character/character.h"
#include "player/projectiles/player_projectile.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {
namespace {

constexpr float kShardsLie = 3;
constexpr float kShardsLieSpread = 1;

}  // namespace

NIGHTJAR_CLASS(GlassScript);

void GlassScript::Describe(Type<GlassScript>& type)
{
    type.Extends<ShatteringBreakable>();
    type.Field("passableWhenBroken", &GlassScript::passableWhenBroken);
    type.Field("clearGlass", &GlassScript::clearGlass).Required();
    type.Field("obstacle", &GlassScript::obstacle);
    type.Rule(&GlassScript::CheckAuthoring);
}

void GlassScript::CheckAuthoring(Complaints& complaints) const
{
    if (GetObject().Layer() != Layers::Named("Glass")) {
        complaints.push_back("a pane must be on the layer Glass, where shots look for it");
    }
    if (!passableWhenBroken) {
        return;
    }
    CheckPiecesAreOutside(GetTransform(), complaints);
    if (!obstacle) {
        complaints.push_back("a pane that opens needs an obstacle, or nobody finds a path through the gap");
    }
}

bool GlassScript::ShouldBreak(BreakSource source) const
{
    Checked(source);
    // Agrees to every valid source, collisions with walkers included; it is ColliderCheck that
    // keeps walkers from breaking the pane.
    return true;
}

void GlassScript::BreakVirtual(Vec3 position, Vec3 impulse)
{
    if (passableWhenBroken) {
        GetObject().SetActive(false);
        // The obstacle may sit on another object, which switching off this one would not affect.
        if (obstacle) {
            obstacle->SetEnabled(false);
        }
    } else {
        clearGlass->Get<MeshRenderer>()->SetEnabled(false);
    }
    ShowPieces();
    ScatterPieces(position, impulse);
    ClearPiecesAfter(kShardsLie, kShardsLieSpread);
}

void GlassScript::OnCollisionEnter(const Collision& collision)
{
    if (ColliderCheck(*collision.other)) {
        BreakBy(collision);
    }
}

bool GlassScript::ColliderCheck(const Collider& other)
{
    const Ref<RigidBody> body = other.Body();
    // Looks on the collider's own object, so a corpse's bone with its EnemyFSM higher up gets past
    // this test and reaches IsOfTheDead, which searches the parents.
    if (!body || body->IsKinematic() || other.Get<Character>() || other.Get<EnemyFSM>()) {
        return false;
    }
    return IsOfTheDead(*body) || body->Get<PlayerProjectile>();
}

}  // namespace nightjar
