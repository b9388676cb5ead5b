#pragma once

#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/shake.h"
#include "engine/tween/tween.h"

#include <span>

namespace nightjar {

/// Is told when a transform's world pose goes out of date, through a write to it or to a parent.
class TransformWatcher {
public:
    /// Comes once, and not again until the pose has been read. Take note; read and write nothing here.
    virtual void OnTransformMoved() = 0;

protected:
    ~TransformWatcher() = default;
};

/// What stays the same when a transform changes parent.
enum class Keep { World, Local };

/// An object's place: its parent and children, and its position, rotation and scale. World values are always current.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales down to here; exact unless a stretched parent has a turned child.
    Vec3 Scale() const { return WorldPose().scale; }
    /// From local to world space.
    const Mat4& Matrix() const { return WorldPose().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction, kUp)); }
    /// Does nothing when it stands on `point`.
    void LookAt(Vec3 point, Vec3 up = kUp);
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    void RotateAround(Vec3 point, Vec3 worldAxis, float degrees);

    Vec3 PointToWorld(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

    // Tweens whose target is this transform. Those of one axis leave the other two alone.
    Tween TweenPosition(Vec3 to, float seconds);
    Tween TweenX(float to, float seconds);
    Tween TweenY(float to, float seconds);
    Tween TweenZ(float to, float seconds);
    Tween TweenLocalPosition(Vec3 to, float seconds);
    Tween TweenLocalX(float to, float seconds);
    Tween TweenLocalY(float to, float seconds);
    Tween TweenLocalZ(float to, float seconds);
    Tween TweenScale(Vec3 to, float seconds);
    Tween TweenScale(float to, float seconds) { return TweenScale(Vec3(to), seconds); }
    Tween TweenScaleY(float to, float seconds);
    /// The shortest way.
    Tween TweenRotation(Quat to, float seconds);
    Tween TweenLocalRotation(Quat to, float seconds);
    /// From its angles as they read, in 0..360, to these as they stand: from 0, 540 is a turn and a half.
    Tween TweenFullEuler(Vec3 degrees, float seconds);
    Tween TweenFullLocalEuler(Vec3 degrees, float seconds);
    /// By the full angles, about its own axes.
    Tween TweenRotateBy(Vec3 degrees, float seconds);
    /// Along a spline from the first of these world points to the last.
    Tween TweenPath(std::vector<Vec3> points, float seconds);
    Tween PunchPosition(const Punch& punch, float seconds);
    Tween ShakePosition(const Shake& shake, float seconds);
    /// The strength is in degrees.
    Tween ShakeRotation(const Shake& shake, float seconds);

    Ref<Transform> Parent() const { return parent; }
    /// None makes it a root of its scene.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::World);
    Transform& Root();
    /// Also true of `ancestor` itself.
    bool IsUnder(const Transform& ancestor) const;

    /// In sibling order. Do not hold it across a call that may add or move one.
    std::span<Transform* const> Children() const { return children; }
    int ChildCount() const { return children.Count(); }
    Transform& Child(int index) const { return *children[index]; }
    /// By names joined with slashes, in which `..` is the parent and `**` any number of levels. Finds inactive ones.
    Ref<Transform> Find(std::string_view path);

    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);

    void Watch(TransformWatcher& watcher);
    void Unwatch(TransformWatcher& watcher);
    /// Changes whenever the world pose may have, for those who would rather ask than watch.
    std::uint32_t PoseVersion() const { return WorldPose().version; }

    static void Describe(Type<Transform>& type);

protected:
    /// Follows every write of the local position, also one made through the world position.
    virtual void OnLocalPositionSet() {}
    /// Moves without `OnLocalPositionSet`, for a kind of transform that derives its position.
    void PlaceLocally(Vec3 position);
    void OnBuilt() override;

private:
    friend class Library;
    friend class Object;
    friend class World;

    struct Pose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        std::uint32_t version = 0;
    };

    const Pose& WorldPose() const
    {
        if (stale) {
            Refresh();
        }
        return pose;
    }

    /// Lets content bind `Transform.SetActive`.
    void SetObjectActive(bool on);
    void Refresh() const;
    void MarkStale();

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable bool stale = true;  // if so, every descendant is too
    mutable Pose pose;
    Transform* parent = nullptr;
    List<Transform*> children;
    List<TransformWatcher*> watchers;
};

}  // namespace nightjar
