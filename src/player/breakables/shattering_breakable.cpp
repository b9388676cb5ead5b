/*
 * Swaps a broken object for a hidden set of rigid bodies and later clears them away. The bodies
 * are gathered on waking, while their parent is still inactive; a subclass then shows them, pushes
 * them and starts two timers. The first timer moves them to another layer, the second makes their
 * colliders triggers and destroys them. These steps share one list, which the last of them
 * empties.
 */
#include "player/breakables/shattering_breakable.h"

#include "engine/math/random.h"
#include "engine/physics/collision.h"
#include "engine/scene/layers.h"
#include "foundation/timers/singleton_timer.h"

namespace nightjar {
namespace {

constexpr float kScatterPull = 0.5f;
constexpr float kLeastLift = 0.3f;
constexpr float kMostLift = 0.8f;
constexpr float kHarmlessDelay = 1;
constexpr float kSinkTime = 3;

}  // namespace

void ShatteringBreakable::Describe(Type<ShatteringBreakable>& type)
{
    type.Extends<Breakable>();
    type.Field("power", &ShatteringBreakable::power);
    type.Field("brokenParent", &ShatteringBreakable::brokenParent).Required();
    type.Rule(&ShatteringBreakable::CheckAuthoring);
}

void ShatteringBreakable::CheckAuthoring(Complaints& complaints) const
{
    if (brokenParent && brokenParent->GetObject().IsActiveSelf()) {
        complaints.push_back("brokenParent must be inactive until the break");
    }
}

void ShatteringBreakable::CheckPiecesAreOutside(const Transform& hidden, Complaints& complaints) const
{
    if (brokenParent && brokenParent->IsUnder(hidden)) {
        complaints.push_back("brokenParent lies inside what the break switches off, so the pieces would never show");
    }
}

void ShatteringBreakable::OnWake()
{
    // The parent is inactive at this point, so a search that skipped inactive objects would find
    // no pieces.
    brokenParts = brokenParent->GetAllInChildren<RigidBody>(Inactive::Include);
}

void ShatteringBreakable::ShowPieces()
{
    brokenParent->GetObject().SetActive(true);
}

void ShatteringBreakable::ShowPiecesAt(Vec3 position, Quat rotation)
{
    // The pose is set while the pieces are still hidden, so they appear in place instead of
    // jumping there.
    brokenParent->SetPose(position, rotation);
    ShowPieces();
}

void ShatteringBreakable::ScatterPieces(Vec3 position, Vec3 impulse)
{
    PushPieces(position, impulse, kScatterPull, [] { return Random::Range(kLeastLift, kMostLift); });
}

void ShatteringBreakable::PushPieces(Vec3 position, Vec3 impulse, float pull, const std::function<float()>& lift)
{
    for (const Ref<RigidBody>& piece : brokenParts) {
        const Vec3 toBreak = Normalized(position - piece->GetTransform().Position());
        // The push acts at the break point, not at the piece's centre, so it can also set the
        // piece spinning. With no impulse, power 2, pull 0.5 and lift 0.4, it is 1 towards the
        // point plus 0.8 upwards.
        piece->AddImpulseAt((impulse + toBreak * pull + kUp * lift()) * power, position);
    }
}

void ShatteringBreakable::ClearPiecesAfter(float seconds, float spread)
{
    SingletonTimer::AddTimer(kHarmlessDelay, [this] { MakePiecesHarmless(); });
    // One draw serves the whole set, so the pieces sink together.
    SingletonTimer::AddTimer(seconds + spread * Random::Value(), [this] { SinkPieces(); });
}

void ShatteringBreakable::MakePiecesHarmless()
{
    const int spentLayer = Layers::Named("GlassShards2");
    for (const Ref<RigidBody>& piece : brokenParts) {
        if (piece) {
            piece->GetObject().SetLayer(spentLayer);
        }
    }
}

void ShatteringBreakable::SinkPieces()
{
    // Taking the list leaves `brokenParts` empty, so a second call finds nothing to destroy.
    for (const Ref<RigidBody>& piece : std::exchange(brokenParts, {})) {
        if (!piece) {
            continue;
        }
        // Triggers hold nothing up, so the piece drops through the floor in the time before it is
        // destroyed.
        for (const Ref<Collider>& collider : piece->GetAll<Collider>()) {
            collider->SetTrigger(true);
        }
        Destroy(piece->GetObject(), kSinkTime);
    }
}

}  // namespace nightjar
