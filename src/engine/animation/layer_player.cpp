/*
 * Plays one layer's state machine and lays its pose over that of the layers below. `playing` holds
 * the states that still show, oldest first; the last is the current one, which alone decides
 * transitions, events and root motion. Advance moves time on and cuts the frame wherever a timed
 * transition comes due; Apply then mixes the states in order. Enter must have run before either,
 * as both read an element of `playing` unchecked. Phase counts cycles, so 1.5 is halfway through
 * the second round.
 */
#include "engine/animation/layer_player.h"

#include <cmath>

namespace nightjar {
namespace {

constexpr std::size_t kMostFades = 4;
// Bounds a frame in which short states lead on to each other; time left after that is dropped.
constexpr int kMostTimedTransitions = 16;  // in one frame
/// A blend this near its parameter snaps to it, and so mostly samples one clip instead of two.
constexpr float kSettledBlend = 1e-3f;

// How far a gait may leave its own tempo to keep up with the floor.
constexpr float kSlowestGait = 0.6f;
constexpr float kFastestGait = 2.2f;

/// The two neighbouring clips of a state that its parameter lies between.
struct Blend {
    const AnimationClip& Heavier() const { return share < 0.5f ? *low : *high; }

    const AnimationClip* low = nullptr;
    const AnimationClip* high = nullptr;
    float share = 0;
};

// Needs at least one stop. With stops at 0, 2 and 5, a value of 3 gives the clips of 2 and 5 and a
// share of 1/3. Below the first stop, or from the last one on, a single clip fills both places.
Blend BlendOf(const AnimatorState& state, std::optional<float> blendValue)
{
    const auto& stops = state.stops;
    const float value = blendValue.value_or(0);
    const auto high = std::ranges::upper_bound(stops, value, {}, &AnimatorState::Stop::value);
    if (high == stops.begin() || high == stops.end()) {
        const AnimationClip* only = high == stops.begin() ? stops.front().clip : stops.back().clip;
        return {only, only, 0};
    }
    const auto low = std::prev(high);
    return {low->clip, high->clip, InverseLerp(low->value, high->value, value)};
}

/// Those after `from` up to and including `to`.
void CollectEvents(const AnimationClip& clip, double from, double to, std::vector<const ClipEvent*>& into)
{
    const double lastCycle = clip.loop ? std::floor(to) : 0;
    // On a state's first pass `from` is -1, which lets an event at 0 through; starting no lower
    // than cycle 0 keeps out events of a round that was not played. From 1.9 to 2.1, a loop gives
    // an event at phase 0.95 in cycle 1 and one at 0 in cycle 2.
    for (double cycle = clip.loop ? std::max(std::floor(from), 0.0) : 0; cycle <= lastCycle; ++cycle) {
        for (const ClipEvent& event : clip.events) {
            const double phase = cycle + Clamp01(event.at / clip.length);
            if (phase > from && phase <= to) {
                into.push_back(&event);
            }
        }
    }
}

}  // namespace

// `all` must contain `covered`, because Apply mixes fading states over `all`.
void LayerPlayer::SetBones(std::vector<int> covered, std::vector<int> all)
{
    coveredBones = std::move(covered);
    allBones = std::move(all);
}

void LayerPlayer::Enter(int state, float fade)
{
    if (fade <= 0) {
        playing.clear();
    } else if (playing.size() == kMostFades) {
        playing.erase(playing.begin());
    }
    playing.push_back({.state = state, .fadeLength = fade});
}

void LayerPlayer::Advance(float seconds, AnimatorStep& step)
{
    for (const AnimatorTransition& transition : layer->transitions) {
        if (IsOpen(transition, step) && playing.back().phase >= transition.after.value_or(0)) {
            Take(transition, step);
        }
    }
    FollowParameters(seconds, step.parameters);
    for (int taken = 0; seconds > 0 && taken < kMostTimedTransitions; ++taken) {
        const double phase = playing.back().phase;
        const double rate = Rate(playing.back(), step);
        double reached = phase + rate * seconds;
        const AnimatorTransition* due = nullptr;
        for (const AnimatorTransition& transition : layer->transitions) {
            // An empty `after` compares below any number, so transitions without one do not come
            // up here. The earliest wins, and of equals the first in the list.
            if (transition.after > phase && transition.after <= reached && IsOpen(transition, step)) {
                if (!due || transition.after < due->after) {
                    due = &transition;
                    reached = *transition.after;
                }
            }
        }
        // At phase 0.9 and a rate of 2, 0.1 seconds would reach 1.1; a transition at 1 uses 0.05
        // of them and leaves 0.05 for the next state. At a rate of 0 nothing comes due, so there
        // is no division by it.
        const float passed = due ? static_cast<float>((reached - phase) / rate) : seconds;
        Pass(passed, reached, step);
        seconds -= passed;
        if (due) {
            Take(*due, step);
            // No time passes, but a state just entered gets its blend value, which starts at the
            // parameter without lag.
            FollowParameters(0, step.parameters);
        }
    }
}

bool LayerPlayer::IsOpen(const AnimatorTransition& transition, const AnimatorStep& step) const
{
    const auto holds = [&step](const auto& condition) { return condition.Holds(step.parameters); };
    return (transition.sources.empty() || transition.sources.Contains(playing.back().state)) &&
           std::ranges::all_of(transition.conditions, holds);
}

void LayerPlayer::Take(const AnimatorTransition& transition, AnimatorStep& step)
{
    for (const AnimatorTransition::Condition& condition : transition.conditions) {
        if (condition.isTrigger) {
            step.usedTriggers.push_back(condition.parameter);
        }
    }
    if (transition.target >= 0 && (transition.restart || transition.target != playing.back().state)) {
        Enter(transition.target, transition.fade);
    }
}

void LayerPlayer::FollowParameters(float seconds, std::span<const float> parameters)
{
    for (Playback& playback : playing) {
        if (const AnimatorState& state = layer->states[playback.state]; state.parameter >= 0) {
            const float wanted = parameters[state.parameter];
            // Independent of the frame rate: with a lag of 0.06, two steps of 0.03 seconds close
            // as much of the gap as one of 0.06, about 63%.
            const float share = state.blendLag > 0 ? 1 - std::exp(-seconds / state.blendLag) : 1;
            const float value = Lerp(playback.blendValue.value_or(wanted), wanted, share);
            playback.blendValue = std::abs(wanted - value) < kSettledBlend ? wanted : value;
        }
    }
}

// In cycles per second; a state without clips counts as 1 second long. At speed 1, a 1-second clip
// with a stride of 1.5 runs at 2 for a ground speed of 3, while a ground speed of 6 is held to
// 2.2.
float LayerPlayer::Rate(const Playback& playback, const AnimatorStep& step) const
{
    const AnimatorState& state = layer->states[playback.state];
    if (state.stops.empty()) {
        return state.speed;
    }
    const auto [low, high, share] = BlendOf(state, playback.blendValue);
    const float tempo = Lerp(1 / low->length, 1 / high->length, share) * state.speed;
    const float stride = Lerp(low->stride, high->stride, share);
    return stride > 0 ? Clamp(step.groundSpeed / stride, tempo * kSlowestGait, tempo * kFastestGait) : tempo;
}

void LayerPlayer::Pass(float seconds, double phaseReached, AnimatorStep& step)
{
    Playback& current = playing.back();
    if (const AnimatorState& state = State(); !state.stops.empty()) {
        // Taking events from one clip keeps a moment that both clips of a blend mark from being
        // sent twice.
        const AnimationClip& clip = BlendOf(state, current.blendValue).Heavier();
        CollectEvents(clip, current.begun ? current.phase : -1, phaseReached, step.events);
        if (state.rootMotion) {
            const BonePose further = clip.Travel(static_cast<float>(current.phase), static_cast<float>(phaseReached));
            const BonePose before = step.travel.value_or(BonePose());
            step.travel = {.move = before.move + before.turn * further.move, .turn = before.turn * further.turn};
        }
    }
    for (Playback& playback : playing) {
        // The current phase is set, not added up: rounding could leave it just short of `after`,
        // and the transition would come due again.
        playback.phase = &playback == &current ? phaseReached : playback.phase + Rate(playback, step) * seconds;
        playback.age += seconds;
        playback.begun = true;
    }
    // Once the second state has full weight the first no longer shows. Dropping it changes nothing
    // in Apply, which ignores the weight of the front one.
    while (playing.size() > 1 && playing[1].Weight() >= 1) {
        playing.erase(playing.begin());
    }
}

void LayerPlayer::Apply(std::span<BonePose> pose)
{
    if (playing.size() > 1) {
        below.assign(pose.begin(), pose.end());
    }
    Sample(playing.front(), pose);
    for (const Playback& playback : std::span(playing).subspan(1)) {
        // Each state starts from the pose below the layer, not from the partly mixed one, so a
        // state without clips fades to the layers below.
        incoming = below;
        Sample(playback, incoming);
        const float weight = playback.Weight();
        for (const int bone : allBones) {
            pose[bone] = Mix(pose[bone], incoming[bone], weight);
        }
    }
}

void LayerPlayer::Sample(const Playback& playback, std::span<BonePose> pose) const
{
    const AnimatorState& state = layer->states[playback.state];
    if (state.stops.empty()) {
        return;
    }
    const std::span<const int> bones = state.wholeBody ? allBones : coveredBones;
    const auto [low, high, share] = BlendOf(state, playback.blendValue);
    // Both clips are read at the same phase, so gaits of different lengths stay in step.
    low->MixInto(pose, bones, static_cast<float>(playback.phase), 1);
    if (share > 0) {
        high->MixInto(pose, bones, static_cast<float>(playback.phase), share);
    }
}

}  // namespace nightjar
