/*
 * Turns written poses and clips into tracks that can be sampled, once per set. Prepare first makes
 * a draft of each clip, following `like` and pose names until nothing is left to look up, and
 * admits the bones that the drafts mention to the rig. The tracks come after that, because a
 * clip's tracks are indexed by bone and it needs one for each bone of the finished rig, even those
 * that just another clip moves.
 */
#include "engine/animation/clip_set.h"

#include "engine/scene/object.h"

namespace nightjar {
namespace {

/// Poses name this in place of a bone to move the animator's own object by root motion.
constexpr std::string_view kRootMotion = "travel";
/// Poses or clips that build on each other more deeply than this are taken to do so in a circle.
constexpr int kDeepest = 12;

/// Null after a content error.
template <class Map>
const typename Map::mapped_type* LookUp(const Map& map, const Mention& name, const std::string& kind, int depth = 0)
{
    const auto found = map.find(name.text);
    if (found == map.end()) {
        name.Complain("there is no " + kind);
        return nullptr;
    }
    // The depth starts at 0 and grows by one with each name followed, so thirteen nested names
    // pass and the fourteenth complains. The null then ends the recursion of a circle.
    if (depth > kDeepest) {
        name.Complain("this leads in a circle through the " + kind);
        return nullptr;
    }
    return &found->second;
}

void CheckTimes(const WrittenClip& clip, Complaints& complaints)
{
    // A copy may leave out its length and keep that of its original, but a length that is given
    // must be positive even there.
    if (clip.length ? *clip.length <= 0 : clip.like.IsEmpty()) {
        complaints.push_back("a clip needs a length above 0");
    }
    // A copy without a length of its own has no known end yet, so just times below 0 count as
    // outside.
    const auto outside = [&clip](const auto& timed) {
        return timed.at < 0 || timed.at > clip.length.value_or(kInfinity);
    };
    if (std::ranges::any_of(clip.keys, outside) || std::ranges::any_of(clip.events, outside)) {
        complaints.push_back("a key or an event lies outside the clip's length");
    }
}

}  // namespace

NIGHTJAR_CLASS(ClipSet);

void WrittenClip::Describe(Type<WrittenClip>& type)
{
    type.Field("like", &WrittenClip::like);
    type.Field("mirror", &WrittenClip::mirror);
    type.Field("length", &WrittenClip::length);
    type.Field("loop", &WrittenClip::loop);
    type.Field("stride", &WrittenClip::stride);
    type.Field("pose", &WrittenClip::pose);
    type.Field("keys", &WrittenClip::keys);
    type.Field("events", &WrittenClip::events);
    type.Rule(CheckTimes);
}

void ClipSet::Describe(Type<ClipSet>& type)
{
    type.Field("skeleton", &ClipSet::skeleton);
    type.Field("limbs", &ClipSet::limbs);
    type.Field("poses", &ClipSet::poses);
    type.Field("clips", &ClipSet::clips);
}

const AnimationClip* ClipSet::Find(const Mention& name)
{
    Prepare();
    return LookUp(ready, name, "clip");
}

void ClipSet::Prepare()
{
    if (std::exchange(prepared, true)) {
        return;
    }
    if (skeleton) {
        rig.SetSkeleton(*skeleton, limbs);
    }
    std::map<std::string, Draft> drafts;
    for (const auto& [name, written] : clips) {
        const Draft& draft = drafts[name] = MakeDraft(written, 0);
        AdmitBones(draft.resting);
        for (const Key& key : draft.keys) {
            AdmitBones(key.pose);
        }
    }
    // ChannelsOf indexes this by any bone of the rig, including those that no clip mentions.
    channels.resize(rig.BoneCount());
    for (int bone = 0; bone < rig.BoneCount(); ++bone) {
        // A skeleton's bones are placed as well as turned, which puts them back together after a ragdoll.
        Channels& used = channels[bone];
        if (rig.HasSkeleton() && (used.move || used.turn || rig.IsInLimb(bone))) {
            used.move = used.turn = true;
        }
    }
    for (const auto& [name, draft] : drafts) {
        AnimationClip& clip = ready[name] = draft.clip;
        // Points into this set, so the clips need it to stay alive and in place.
        clip.rig = &rig;
        // Travel is not closed as a loop, which would lead its track back to the first key in each
        // cycle.
        clip.root = MakeTracks(draft, kRootMotion, {}, false);
        for (int bone = 0; bone < rig.BoneCount(); ++bone) {
            clip.tracks.push_back(MakeTracks(draft, rig.BoneName(bone), rig.RestingMove(bone), clip.loop));
        }
    }
}

KeyPose ClipSet::Resolve(const Mentions& names, int depth) const
{
    KeyPose pose;
    for (const Mention& name : names) {
        if (const WrittenPose* written = LookUp(poses, name, "pose", depth)) {
            pose.Overlay(Resolve(*written, depth + 1));
        }
    }
    return pose;
}

KeyPose ClipSet::Resolve(const WrittenPose& written, int depth) const
{
    KeyPose pose = Resolve(written.pose, depth);
    if (written.mirror) {
        pose = pose.Mirrored();
    }
    pose.Overlay(written.bones);
    return pose;
}

ClipSet::Draft ClipSet::MakeDraft(const WrittenClip& written, int depth) const
{
    const WrittenClip* original = written.like.IsEmpty() ? nullptr : LookUp(clips, written.like, "clip", depth);
    Draft draft = original ? MakeDraft(*original, depth + 1) : Draft();
    AnimationClip& clip = draft.clip;

    // A copy of another length is the same motion, faster or slower.
    const float stretch = written.length.value_or(0) > 0 ? *written.length / clip.length : 1;
    // Just the inherited keys are here yet. A copy of length 2 of a clip 1 second long has a
    // stretch of 2, which moves a key from 0.25 to 0.5; the keys added below are already in the
    // copy's own time.
    for (Key& key : draft.keys) {
        key.at *= stretch;
        key.pose = written.mirror ? key.pose.Mirrored() : key.pose;
    }
    for (ClipEvent& event : clip.events) {
        event.at *= stretch;
    }
    clip.length *= stretch;
    clip.loop = written.loop.value_or(clip.loop);
    clip.stride = written.stride.value_or(clip.stride);

    draft.resting.Overlay(Resolve(written.pose, 0));
    // Own keys must follow the inherited ones: KeyTrack::Add lets the later of two keys at one
    // time win, so a copy can replace single channels of a motion.
    for (const WrittenPose& key : written.keys) {
        const KeyPose pose = Resolve(key, 0);
        draft.keys.push_back({key.at, key.ease, pose});
        if (key.alternate) {
            // In a clip 1 second long, a key at 0.75 comes again at 1.25, which wraps round to
            // 0.25.
            draft.keys.push_back({Repeat(key.at + clip.length / 2, clip.length), key.ease, pose.Mirrored()});
        }
    }
    clip.events.insert(clip.events.end(), written.events.begin(), written.events.end());
    // Stable, so that at equal times inherited events stay ahead of the copy's own.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::at);
    return draft;
}

void ClipSet::AdmitBones(const KeyPose& pose)
{
    for (const auto& [name, key] : pose) {
        if (name == kRootMotion) {
            continue;
        }
        const int bone = rig.Admit(name);
        if (bone < 0) {
            Mention{name, key.where}.Complain("the skeleton has no bone");
            continue;
        }
        // Admit may have added the bone, so the flags grow before they are indexed.
        channels.resize(rig.BoneCount());
        channels[bone].move |= key.move.has_value();
        channels[bone].turn |= key.turn.has_value();
        channels[bone].scale |= key.scale.has_value();
    }
}

AnimationClip::Tracks ClipSet::MakeTracks(const Draft& draft, std::string_view bone, Vec3 restingMove, bool loop) const
{
    // Serves all three channels, which differ in the member read and the value at rest. A channel
    // without keys still gets a track: Close fills it from the clip's resting pose if that gives a
    // value, else from `resting`.
    const auto makeTrack = [&](std::optional<Vec3> BoneKey::* channel, Vec3 resting) {
        const auto valueIn = [&](const KeyPose& pose) {
            const auto found = pose.find(bone);
            return found == pose.end() ? std::nullopt : found->second.*channel;
        };
        KeyTrack track;
        for (const Key& key : draft.keys) {
            if (const std::optional<Vec3> value = valueIn(key.pose)) {
                track.Add(key.at, *value, key.ease);
            }
        }
        track.Close(valueIn(draft.resting).value_or(resting), draft.clip.length, loop);
        return track;
    };
    return {makeTrack(&BoneKey::move, restingMove), makeTrack(&BoneKey::turn, {}), makeTrack(&BoneKey::scale, Vec3(1))};
}

}  // namespace nightjar
