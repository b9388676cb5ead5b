/*
 * Replaces a wall with pieces when it breaks. A passable wall goes as a whole object, while an
 * impassable one loses only its renderer and goes on blocking. CheckAuthoring holds just the
 * passable kind to extra conditions.
 */
#include "player/breakables/breakable_wall.h"

#include "engine/navigation/nav_obstacle.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/scene/scene_search.h"
#include "player/breakables/explosive_barrel.h"

namespace nightjar {
namespace {

constexpr float kPiecesLie = 2;
constexpr float kPiecesLieSpread = 0.5f;

}  // namespace

NIGHTJAR_CLASS(BreakableWall);

void BreakableWall::Describe(Type<BreakableWall>& type)
{
    type.Extends<ShatteringBreakable>();
    type.Field("passableWhenBroken", &BreakableWall::passableWhenBroken);
    type.Field("clear", &BreakableWall::clear).Required();
    type.Rule(&BreakableWall::CheckAuthoring);
}

void BreakableWall::CheckAuthoring(Complaints& complaints) const
{
    if (!passableWhenBroken) {
        return;
    }
    // Breaking switches off this whole object, so pieces placed under it would vanish with the
    // wall.
    CheckPiecesAreOutside(GetTransform(), complaints);
    if (!Get<NavObstacle>()) {
        complaints.push_back("a wall that opens needs a NavObstacle, or nobody finds a path through the gap");
    }
    // WouldBreak measures from origin to origin: a wall whose origin is 5 away fails a radius of
    // 4, even if its near edge is within reach.
    const auto reaches = [this](const Ref<ExplosiveBarrel>& barrel) { return barrel->WouldBreak(*this); };
    const Ref<Scene> level = GetObject().GetScene();
    if (level && std::ranges::none_of(FindAllIn<ExplosiveBarrel>(*level), reaches)) {
        complaints.push_back("no barrel stands near enough to bring this wall down");
    }
}

bool BreakableWall::ShouldBreak(BreakSource source) const
{
    return Checked(source) == BreakSource::FromExplosion;
}

void BreakableWall::BreakVirtual(Vec3 position, Vec3 impulse)
{
    if (passableWhenBroken) {
        GetObject().SetActive(false);
    } else {
        clear->Get<MeshRenderer>()->SetEnabled(false);
    }
    ShowPiecesAt(clear->Position(), clear->Rotation());
    ScatterPieces(position, impulse);
    ClearPiecesAfter(kPiecesLie, kPiecesLieSpread);
}

}  // namespace nightjar
