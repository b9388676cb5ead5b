#pragma once

#include "engine/content/mention.h"
#include "engine/tween/ease.h"

namespace nightjar {

/// What a pose says about one bone. It leaves alone whatever it does not mention.
struct BoneKey {
    static void Describe(Type<BoneKey>& type);

    std::optional<Vec3> move;  // from its rest; for the end of a limb, the place that it reaches
    std::optional<Vec3> turn;  // Euler degrees, kept as written so that a clip can spin
    std::optional<Vec3> scale;
    SourceLine where;
};

/// Bones by name.
struct KeyPose : std::map<std::string, BoneKey, std::less<>> {
    /// Takes every value that `over` gives.
    void Overlay(const KeyPose& over);
    /// Left for right. Bones pair up by a last letter L or R.
    KeyPose Mirrored() const;
};

/// A named pose or a clip's key as content writes it: one map of the lower-case words below and of bone names.
struct WrittenPose {
    static void Describe(Type<WrittenPose>& type);

    Mentions pose;        // the named poses that it builds on, in order
    bool mirror = false;  // mirrors those, but not its own bones
    KeyPose bones;

    // Only for keys.
    float at = 0;              // seconds
    std::optional<Ease> ease;  // of the way to this key; without one the motion flows through its keys
    bool alternate = false;    // comes again half a clip later, mirrored
};

NIGHTJAR_DECLARE_CODEC(WrittenPose);

}  // namespace nightjar
