#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/key_pose.h"
#include "engine/content/asset.h"

namespace nightjar {

/// A clip as content writes it.
struct WrittenClip {
    static void Describe(Type<WrittenClip>& type);

    Mention like;         // the clip that it starts as a copy of
    bool mirror = false;  // mirrors that clip's keys
    std::optional<float> length;
    std::optional<bool> loop;
    std::optional<float> stride;
    Mentions pose;  // stands in for whatever no key gives
    std::vector<WrittenPose> keys;
    std::vector<ClipEvent> events;
};

/// Named poses, and the clips that are keyed from them. docs/animation.md describes how they are written.
///
/// A set that extends another and changes a pose changes it in all the clips it inherits.
class ClipSet : public Asset {
public:
    /// Which parts of a transform some clip writes.
    struct Channels {
        bool Any() const { return move || turn || scale; }

        bool move = false;
        bool turn = false;
        bool scale = false;
    };

    /// Null after a content error.
    const AnimationClip* Find(const Mention& name);
    const Rig& GetRig() const { return rig; }
    Channels ChannelsOf(int bone) const { return channels[bone]; }

    static void Describe(Type<ClipSet>& type);

private:
    struct Key {
        float at = 0;
        std::optional<Ease> ease;
        KeyPose pose;
    };

    /// A clip with all its names looked up.
    struct Draft {
        AnimationClip clip;
        KeyPose resting;
        std::vector<Key> keys;
    };

    void OnLoad() override { Prepare(); }
    void Prepare();
    KeyPose Resolve(const Mentions& names, int depth) const;
    KeyPose Resolve(const WrittenPose& written, int depth) const;
    Draft MakeDraft(const WrittenClip& written, int depth) const;
    void AdmitBones(const KeyPose& pose);
    AnimationClip::Tracks MakeTracks(const Draft& draft, std::string_view bone, Vec3 restingMove, bool loop) const;

    Ref<Transform> skeleton;
    std::vector<Limb> limbs;
    std::map<std::string, WrittenPose, std::less<>> poses;
    std::map<std::string, WrittenClip, std::less<>> clips;

    bool prepared = false;
    Rig rig;
    std::vector<Channels> channels;
    std::map<std::string, AnimationClip, std::less<>> ready;
};

}  // namespace nightjar
