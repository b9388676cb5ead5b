/*
 * Builds a list of bones and limb chains from a figure at rest, then turns poses that place the
 * limbs' ends into plain bone turns. `SetSkeleton` fills the bones and chains that the later steps
 * look up. For each chain `SolveLimbs` brings the written goal into the figure's space, and
 * `Reach` bends the two upper bones to meet it, using `FrameOf` to add up the pose from the root.
 */
#include "engine/animation/rig.h"

#include "engine/scene/object.h"

#include <cmath>

namespace nightjar {
namespace {

/// A fully straight limb would have no direction to bend in.
constexpr float kLongestReach = 0.999f;

/// Takes `restAlong` to `along`, and the hinge's axis with it.
Quat Align(Vec3 restAlong, Vec3 restHinge, Vec3 along, Vec3 hinge)
{
    // Matching `along` alone would leave the bone free to roll about its own length; the hinge
    // settles that.
    return LookRotation(along, hinge) * Inverse(LookRotation(restAlong, restHinge));
}

}  // namespace

void Limb::Describe(Type<Limb>& type)
{
    type.Field("end", &Limb::end).Required();
    type.Field("bend", &Limb::bend).Required();
    type.Field("carriedBy", &Limb::carriedBy);
}

void Rig::SetSkeleton(const Transform& figure, std::span<const Limb> limbs)
{
    hasSkeleton = true;
    for (const Transform* child : figure.Children()) {
        AddBones(*child, -1);
    }
    // A limb names only its end, and the two bones above it are found through the parents, so all
    // bones must be in place by now.
    for (const Limb& limb : limbs) {
        const int end = IndexOf(limb.end.text);
        const int lower = end < 0 ? -1 : bones[end].parent;
        const int upper = lower < 0 ? -1 : bones[lower].parent;
        const int carrier = IndexOf(limb.carriedBy.text);
        if (upper < 0) {
            limb.end.Complain("the skeleton has no two bones above one named");
        } else if (carrier < 0 && !limb.carriedBy.IsEmpty()) {
            limb.carriedBy.Complain("the skeleton has no bone");
        } else {
            chains.push_back({upper, lower, end, carrier, limb.bend});
        }
    }
}

// Goes depth first, so a parent's index is below its children's. Places are plain sums, which
// holds only while nothing is turned or scaled: a parent at height 1 and an offset of 0.5 give
// 1.5.
void Rig::AddBones(const Transform& transform, int parent)
{
    const int index = BoneCount();
    const Vec3 offset = transform.LocalPosition();
    bones.push_back({transform.GetObject().Name(), parent, offset, parent < 0 ? offset : bones[parent].place + offset});
    for (const Transform* child : transform.Children()) {
        AddBones(*child, index);
    }
}

int Rig::IndexOf(std::string_view name) const
{
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

int Rig::Admit(std::string_view name)
{
    if (!hasSkeleton && IndexOf(name) < 0) {
        bones.push_back({.name = std::string(name)});
    }
    return IndexOf(name);
}

Vec3 Rig::RestingMove(int bone) const
{
    // A limb's end is written as a place in the figure, while any other bone's move is added to
    // its offset and so rests at zero.
    return std::ranges::find(chains, bone, &Chain::end) == chains.end() ? Vec3() : bones[bone].place;
}

bool Rig::IsInLimb(int bone) const
{
    return std::ranges::any_of(
        chains, [bone](const Chain& chain) { return bone == chain.upper || bone == chain.lower || bone == chain.end; });
}

Rig::Frame Rig::FrameOf(int bone, std::span<const BonePose> pose) const
{
    if (bone < 0) {
        return {};
    }
    const Frame parent = FrameOf(bones[bone].parent, pose);
    return {parent.position + parent.rotation * (bones[bone].offset + pose[bone].move),
            parent.rotation * pose[bone].turn};
}

// Overwrites the written places, so a solved pose must not be passed in again. Chains go in the
// limbs' order, and a carrier's frame includes what earlier chains have changed.
void Rig::SolveLimbs(std::span<BonePose> pose, const BonePose& travelled) const
{
    for (const Chain& chain : chains) {
        const BonePose& written = pose[chain.end];
        if (chain.carrier >= 0) {
            const Frame carrier = FrameOf(chain.carrier, pose);
            const Vec3 place = carrier.position + carrier.rotation * (written.move - bones[chain.carrier].place);
            Reach(chain, {place, carrier.rotation * written.turn}, carrier.rotation * chain.bend, pose);
        } else {
            // Floor places are brought back into the figure: once it has travelled 1 without
            // turning, an end written at 1.2 lies 0.2 ahead.
            const Quat back = Inverse(travelled.turn);
            const Quat rotation = back * written.turn;
            // The bend follows the end's heading but not its tilt.
            const Quat heading = AngleAxis(SignedAngle(kRight, WithY(rotation * kRight, 0), kUp), kUp);
            Reach(chain, {back * (written.move - travelled.move), rotation}, heading * chain.bend, pose);
        }
    }
}

void Rig::Reach(const Chain& chain, const Frame& goal, Vec3 bend, std::span<BonePose> pose) const
{
    const Vec3 upperRest = bones[chain.lower].offset;
    const Vec3 lowerRest = bones[chain.end].offset;
    const float upperLength = Length(upperRest);
    const float lowerLength = Length(lowerRest);
    const Vec3 joint = FrameOf(chain.upper, pose).position;
    const Vec3 direction = Normalized(goal.position - joint);
    // The lower bound also keeps `reach` above zero when both bones are equally long, as it is
    // divided by below.
    const float reach = Clamp(Distance(joint, goal.position), std::abs(upperLength - lowerLength) + kTinyLength,
                              (upperLength + lowerLength) * kLongestReach);

    // The two bones and the reach make a triangle; its tip is the elbow or knee.
    const float along = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
    // Two bones of 0.5 and a reach of 0.8 give `along` 0.64 / 1.6 = 0.4 and `across` 0.3. Rounding
    // could take the difference just below zero.
    const float across = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    const Vec3 side = Normalized(ProjectOnPlane(bend, direction));
    const Vec3 tip = direction * along + side * across;

    // Uses the chain's own bend, not the turned one, because the resting offsets are unturned too.
    const Vec3 restHinge = Cross(upperRest + lowerRest, chain.bend);
    const Vec3 hinge = Cross(direction, side);
    const Quat upper = Align(upperRest, restHinge, tip, hinge);
    const Quat lower = Align(lowerRest, restHinge, direction * reach - tip, hinge);
    // `upper` and `lower` are in the figure's space, but a pose holds each turn relative to the
    // parent.
    pose[chain.upper].turn = Inverse(FrameOf(bones[chain.upper].parent, pose).rotation) * upper;
    pose[chain.lower].turn = Inverse(upper) * lower;
    pose[chain.end].turn = Inverse(lower) * goal.rotation;
    // The place is used up; left here, `FrameOf` would add it to the bone's offset.
    pose[chain.end].move = {};
}

}  // namespace nightjar
