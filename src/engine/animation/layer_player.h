#pragma once

#include "engine/animation/animator_graph.h"

namespace nightjar {

/// What one frame gives an animator's layers, and what they hand back.
struct AnimatorStep {
    std::span<const float> parameters;
    float groundSpeed = 0;  // metres a second of the animator's own time

    std::vector<int> usedTriggers;
    std::vector<const ClipEvent*> events;  // in the order they were passed
    std::optional<BonePose> travel;
};

/// Runs one layer's state machine.
///
/// Each frame the transitions are tried once, in written order, each against the state that those before it have
/// left. Then time passes, in pieces that end where a timed transition falls due, so that a long frame plays the same
/// states and events as many short ones. A state that is fading out still moves, but has no events or root motion.
class LayerPlayer {
public:
    /// `Enter` a state before anything else.
    explicit LayerPlayer(const AnimatorLayer& layer) : layer(&layer) {}

    const AnimatorLayer& Layer() const { return *layer; }
    const AnimatorState& State() const { return layer->states[playing.back().state]; }
    /// Indices of the bones that the layer covers, and of all.
    void SetBones(std::vector<int> covered, std::vector<int> all);

    void Enter(int state, float fade);
    void Advance(float seconds, AnimatorStep& step);
    /// Lays this layer over `pose`.
    void Apply(std::span<BonePose> pose);

private:
    struct Playback {
        int state = 0;
        float fadeLength = 0;
        float age = 0;  // seconds
        double phase = 0;
        std::optional<float> blendValue;
        bool begun = false;

        float Weight() const { return age >= fadeLength ? 1 : SmoothStep(0, 1, age / fadeLength); }
    };

    bool IsOpen(const AnimatorTransition& transition, const AnimatorStep& step) const;
    void Take(const AnimatorTransition& transition, AnimatorStep& step);
    void FollowParameters(float seconds, std::span<const float> parameters);
    float Rate(const Playback& playback, const AnimatorStep& step) const;
    void Pass(float seconds, double phaseReached, AnimatorStep& step);
    void Sample(const Playback& playback, std::span<BonePose> pose) const;

    const AnimatorLayer* layer;
    std::vector<Playback> playing;  // the current state last
    std::vector<int> coveredBones;
    std::vector<int> allBones;
    std::vector<BonePose> below;
    std::vector<BonePose> incoming;
};

}  // namespace nightjar
