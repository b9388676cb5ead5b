#pragma once

#include "engine/animation/bone_pose.h"
#include "engine/content/mention.h"

#include <span>

namespace nightjar {

class Transform;

/// An arm or a leg. Poses place and turn its end like a puppet's, and the two bones above it follow.
struct Limb {
    static void Describe(Type<Limb>& type);

    Mention end;
    Vec3 bend;          // where the elbow or knee points
    Mention carriedBy;  // the bone that its places move with; without one they are fixed to the floor
};

/// The bones that a set of clips moves and, if it has a skeleton, how they hang together.
class Rig {
public:
    /// Takes everything under `figure`, which must be unturned and unscaled at rest.
    void SetSkeleton(const Transform& figure, std::span<const Limb> limbs);
    bool HasSkeleton() const { return hasSkeleton; }

    /// The index of a bone. A rig without a skeleton takes any name; one with a skeleton gives -1 for a stranger.
    int Admit(std::string_view name);
    /// -1 if there is none.
    int IndexOf(std::string_view name) const;
    int BoneCount() const { return static_cast<int>(bones.size()); }
    const std::string& BoneName(int bone) const { return bones[bone].name; }

    /// Where the skeleton has this bone, from its parent.
    Vec3 OffsetOf(int bone) const { return bones[bone].offset; }
    /// The `move` that leaves this bone at rest.
    Vec3 RestingMove(int bone) const;
    bool IsInLimb(int bone) const;
    /// Turns the places of the limbs' ends into turns of their bones. The figure has come `travelled` over the floor.
    void SolveLimbs(std::span<BonePose> pose, const BonePose& travelled) const;

private:
    struct Bone {
        std::string name;
        int parent = -1;
        Vec3 offset;  // from its parent
        Vec3 place;   // in the figure
    };

    struct Chain {
        int upper = 0;
        int lower = 0;
        int end = 0;
        int carrier = -1;
        Vec3 bend;
    };

    struct Frame {
        Vec3 position;
        Quat rotation;
    };

    void AddBones(const Transform& transform, int parent);
    Frame FrameOf(int bone, std::span<const BonePose> pose) const;
    void Reach(const Chain& chain, const Frame& goal, Vec3 bend, std::span<BonePose> pose) const;

    std::vector<Bone> bones;  // parents first
    std::vector<Chain> chains;
    bool hasSkeleton = false;
};

}  // namespace nightjar
