#include "engine/animation/animation_clip.h"

#include <cmath>

namespace nightjar {
namespace {

constexpr float kSamplesPerSecond = 60;

BonePose Evaluate(const AnimationClip::Tracks& tracks, float time)
{
    return {tracks.move.Evaluate(time), FromEuler(tracks.turn.Evaluate(time)), tracks.scale.Evaluate(time)};
}

}  // namespace

void AnimationClip::MixInto(std::span<BonePose> pose, std::span<const int> bones, float phase, float share) const
{
    if (samples.empty()) {
        Bake();
    }
    const int intervals = Intervals();
    const float place = (loop ? phase - std::floor(phase) : Clamp01(phase)) * static_cast<float>(intervals);
    const int moment = std::min(static_cast<int>(place), intervals - 1);
    const std::span<const BonePose> before = std::span(samples).subspan(moment * tracks.size());
    const std::span<const BonePose> after = before.subspan(tracks.size());
    for (const int bone : bones) {
        const BonePose sampled = Mix(before[bone], after[bone], place - static_cast<float>(moment));
        pose[bone] = share >= 1 ? sampled : Mix(pose[bone], sampled, share);
    }
}

BonePose AnimationClip::Travel(float from, float to) const
{
    BonePose total;
    for (float cycle = loop ? std::floor(from) : 0; cycle < to; ++cycle) {
        const BonePose start = RootAt(from - cycle);
        const BonePose end = RootAt(to - cycle);
        total.move += total.turn * (Inverse(start.turn) * (end.move - start.move));
        total.turn = total.turn * Inverse(start.turn) * end.turn;
        if (!loop) {
            break;
        }
    }
    return total;
}

BonePose AnimationClip::RootAt(float phase) const
{
    return Evaluate(root, Clamp01(phase) * length);
}

int AnimationClip::Intervals() const
{
    return static_cast<int>(length * kSamplesPerSecond) + 1;
}

void AnimationClip::Bake() const
{
    const int intervals = Intervals();
    samples.reserve((intervals + 1) * tracks.size());
    for (int moment = 0; moment <= intervals; ++moment) {
        const float phase = static_cast<float>(moment) / static_cast<float>(intervals);
        for (const Tracks& bone : tracks) {
            samples.push_back(Evaluate(bone, phase * length));
        }
        rig->SolveLimbs(std::span(samples).last(tracks.size()), RootAt(phase));
    }
}

}  // namespace nightjar
