/*
 * Keeps a local position, rotation and scale as the truth and derives the world pose from them on
 * demand. Setters in world space convert through the parent and end in the local setters, which
 * mark the pose stale here and in everything below. Refresh recomputes it from the parent's pose.
 * Changes of parent or sibling order go through World's lists, since the hierarchy is shared with
 * it.
 */
#include "engine/scene/transform.h"

#include "engine/scene/path_search.h"
#include "engine/scene/world.h"

namespace nightjar {
namespace {

/// Axis by axis; an axis whose divisor is zero takes the fallback's.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback)
{
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] == 0 ? fallback[axis] : value[axis] / divisor[axis];
    }
    return value;
}

}  // namespace

NIGHTJAR_CLASS(Transform);

void Transform::Describe(Type<Transform>& type)
{
    type.Field("localPosition", &Transform::localPosition);
    type.Field("localRotation", &Transform::localRotation);
    type.Field("localScale", &Transform::localScale);
    type.Method("SetActive", &Transform::SetObjectActive);
}

void Transform::SetLocalPosition(Vec3 position)
{
    PlaceLocally(position);
    // PlaceLocally leaves this hook out, for moves that must not trigger it.
    OnLocalPositionSet();
}

void Transform::PlaceLocally(Vec3 position)
{
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation)
{
    // Normalized here because PointToLocal and Refresh treat it as a pure rotation.
    localRotation = Normalized(rotation);
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale)
{
    localScale = scale;
    MarkStale();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation)
{
    // Rotation first, so that the hook in SetLocalPosition finds the whole pose in place.
    localRotation = Normalized(rotation);
    SetLocalPosition(position);
}

void Transform::SetPosition(Vec3 position)
{
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation)
{
    // Undoes the parent's turn: under a parent turned 90 degrees about an axis, a world rotation
    // of the same 90 degrees is stored as no rotation.
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation)
{
    SetRotation(rotation);
    SetPosition(position);
}

void Transform::LookAt(Vec3 point, Vec3 up)
{
    // A point at its own position gives no direction to look in, so the rotation stays.
    if (const Vec3 direction = point - Position(); direction != Vec3()) {
        SetRotation(LookRotation(direction, up));
    }
}

void Transform::RotateAround(Vec3 point, Vec3 worldAxis, float degrees)
{
    const Quat turn = AngleAxis(degrees, worldAxis);
    // Both arguments are computed before SetPose changes anything, so each starts from the old
    // pose.
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vec3 Transform::PointToLocal(Vec3 world) const
{
    // Recurses to the root first, then undoes position, rotation and scale in that order, the
    // reverse of how they are applied. With no rotation, local x 1 and scale 2, world x 5 becomes
    // (5 - 1) / 2 = 2. An axis scaled to zero gives 0.
    const Vec3 inParent = parent ? parent->PointToLocal(world) : world;
    return Divide(Inverse(localRotation) * (inParent - localPosition), localScale, Vec3());
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep)
{
    Object& object = GetObject();
    if (newParent == parent) {
        return;
    }
    if (!IsAlive()) {
        throw Fault("a destroyed object cannot change parent");
    }
    // IsUnder counts the transform itself, so it cannot become its own parent either. A loop would
    // make Root, IsUnder and Path recurse without end. Templates and scene objects may not mix in
    // one hierarchy.
    if (newParent && (newParent->IsUnder(*this) || newParent->GetObject().IsTemplate() != object.IsTemplate())) {
        throw Fault(object.Path() + " cannot go under " + newParent->GetObject().Path());
    }

    // A copy, taken before relinking, because the world pose is derived from the parent.
    const Pose before = WorldPose();
    World& world = World::Instance();
    world.Relink(*this, newParent.Get(), *object.scene);
    if (keep == Keep::World) {
        // Here parent is already the new one. World scale 6 under a parent of scale 3 becomes 2
        // locally; where the parent's scale is zero no value would fit, so the old local one
        // stays.
        SetLocalScale(parent ? Divide(before.scale, parent->Scale(), localScale) : before.scale);
        SetPose(Vec3(before.matrix[3]), before.rotation);
    }
    // Done last, so components that wake or are enabled by the new parent find the final pose.
    world.Activate(object);
}

Transform& Transform::Root()
{
    return parent ? parent->Root() : *this;
}

bool Transform::IsUnder(const Transform& ancestor) const
{
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path)
{
    return FindByPath(nullptr, this, path);
}

int Transform::SiblingIndex() const
{
    return IsAlive() ? World::SiblingsOf(*this).IndexOf(const_cast<Transform*>(this)) : 0;
}

void Transform::SetSiblingIndex(int index)
{
    if (!IsAlive()) {
        return;
    }
    List<Transform*>& siblings = World::SiblingsOf(*this);
    siblings.Remove(this);
    // The index is clamped after the removal: among four siblings three remain, so 9 becomes 3,
    // the end of the list.
    siblings.insert(siblings.begin() + std::clamp(index, 0, siblings.Count()), this);
    World::Instance().NoteHierarchyChange();
}

void Transform::Watch(TransformWatcher& watcher)
{
    // A stale pose would swallow the next move's notice.
    WorldPose();
    watchers.push_back(&watcher);
}

void Transform::Unwatch(TransformWatcher& watcher)
{
    watchers.Remove(&watcher);
}

void Transform::OnBuilt()
{
    // Fields filled from content bypass the setters, so the pose must be marked here.
    MarkStale();
}

void Transform::SetObjectActive(bool on)
{
    GetObject().SetActive(on);
}

void Transform::Refresh() const
{
    pose.matrix = ComposeMatrix(localPosition, localRotation, localScale);
    pose.rotation = localRotation;
    pose.scale = localScale;
    if (parent) {
        // Brings the ancestors up to date first, so a fresh transform never has a stale parent.
        // MarkStale relies on this.
        const Pose& above = parent->WorldPose();
        pose.matrix = above.matrix * pose.matrix;
        pose.rotation = above.rotation * pose.rotation;
        pose.scale *= above.scale;
    }
    // Goes up with each recomputation, so a holder of an older version can tell that the pose was
    // derived anew.
    ++pose.version;
    stale = false;
}

void Transform::MarkStale()
{
    // If this pose is stale, all below it are too, so the walk can stop. Repeated moves therefore
    // cost little, and watchers hear of only the first one until the pose is read again.
    if (stale) {
        return;
    }
    // Set before the watchers are told, so one that reads the pose in its callback gets the new
    // one.
    stale = true;
    for (TransformWatcher* watcher : watchers) {
        watcher->OnTransformMoved();
    }
    for (Transform* child : children) {
        child->MarkStale();
    }
}

}  // namespace nightjar
