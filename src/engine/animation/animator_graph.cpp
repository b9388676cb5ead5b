#include "engine/animation/animator_graph.h"

#include "engine/content/content.h"
#include "engine/content/type.h"

#include <charconv>

namespace nightjar {
namespace {

using Condition = AnimatorTransition::Condition;

constexpr std::string_view kNegation = "not ";
constexpr std::pair<std::string_view, Condition::Test> kComparisons[] = {
    {" = ", Condition::Test::Equal}, {" < ", Condition::Test::Below}, {" > ", Condition::Test::Above}};

int StateNamed(const AnimatorLayer& layer, const Mention& name)
{
    const int state = layer.FindState(name.text);
    if (state < 0) {
        name.Complain("this layer has no state");
    }
    return state;
}

}  // namespace

NIGHTJAR_CLASS(AnimatorGraph);

void AnimatorState::Describe(Type<AnimatorState>& type)
{
    type.Field("clip", &AnimatorState::clip);
    type.Field("blendBy", &AnimatorState::blendBy);
    type.Field("blend", &AnimatorState::blend);
    type.Field("blendLag", &AnimatorState::blendLag);
    type.Field("speed", &AnimatorState::speed);
    type.Field("rootMotion", &AnimatorState::rootMotion);
    type.Field("wholeBody", &AnimatorState::wholeBody);
    type.Shorthand("clip");
    type.Rule([](const AnimatorState& state, Complaints& complaints) {
        if (state.blend.empty() != state.blendBy.IsEmpty() || (!state.blend.empty() && !state.clip.IsEmpty())) {
            complaints.push_back("a state has either a clip, or both blend and blendBy");
        }
        if (state.speed <= 0) {
            complaints.push_back("a state's speed must be above 0");
        }
    });
}

bool Condition::Holds(std::span<const float> values) const
{
    const float value = values[parameter];
    switch (test) {
    case Test::Set:
        return value != 0;
    case Test::Clear:
        return value == 0;
    case Test::Equal:
        return value == number;
    case Test::Below:
        return value < number;
    case Test::Above:
        return value > number;
    }
    return false;
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type)
{
    type.Field("from", &AnimatorTransition::from);
    type.Field("to", &AnimatorTransition::to);
    type.Field("when", &AnimatorTransition::when);
    type.Field("after", &AnimatorTransition::after);
    type.Field("fade", &AnimatorTransition::fade);
    type.Field("restart", &AnimatorTransition::restart);
    type.Rule([](const AnimatorTransition& transition, Complaints& complaints) {
        if (transition.when.empty() && !transition.after) {
            complaints.push_back("a transition needs when or after");
        }
    });
}

void AnimatorLayer::Describe(Type<AnimatorLayer>& type)
{
    type.Field("bones", &AnimatorLayer::bones);
    type.Field("start", &AnimatorLayer::start).Required();
    type.Field("states", &AnimatorLayer::writtenStates).Required();
    type.Field("transitions", &AnimatorLayer::transitions);
}

int AnimatorLayer::FindState(std::string_view name) const
{
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void AnimatorGraph::Describe(Type<AnimatorGraph>& type)
{
    type.Field("clips", &AnimatorGraph::clips).Required();
    type.Field("parameters", &AnimatorGraph::parameters);
    type.Field("base", &AnimatorGraph::base).Required();
    type.Field("overlay", &AnimatorGraph::overlay);
}

int AnimatorGraph::FindParameter(std::string_view name, ParameterKind kind) const
{
    const auto found = parameters.find(name);
    const bool fits = found != parameters.end() && found->second == kind;
    return fits ? static_cast<int>(std::distance(parameters.begin(), found)) : -1;
}

bool AnimatorGraph::Prepare()
{
    if (!playable && clips) {
        const int errorsBefore = Content::Errors().TimesAdded();
        Link(layers.emplace_back(base));
        if (overlay) {
            Link(layers.emplace_back(*overlay));
        }
        playable = Content::Errors().TimesAdded() == errorsBefore;
    }
    return playable.value_or(false);
}

void AnimatorGraph::Link(AnimatorLayer& layer)
{
    for (const auto& [name, written] : layer.writtenStates) {
        AnimatorState& state = layer.states.emplace_back(written);
        state.name = name;
        Link(state);
    }
    StateNamed(layer, layer.start);
    for (AnimatorTransition& transition : layer.transitions) {
        Link(transition, layer);
    }
    for (const Mention& bone : layer.bones) {
        if (clips->GetRig().IndexOf(bone.text) < 0) {
            bone.Complain("the clips have no bone");
        }
    }
}

void AnimatorGraph::Link(AnimatorState& state)
{
    if (!state.clip.IsEmpty()) {
        state.stops.push_back({0, clips->Find(state.clip)});
        return;
    }
    for (const auto& [value, clip] : state.blend) {
        state.stops.push_back({value, clips->Find(clip)});
    }
    state.parameter = FindParameter(state.blendBy.text, ParameterKind::Float);
    if (state.parameter < 0 && !state.blend.empty()) {
        state.blendBy.Complain("there is no float parameter");
    }
}

void AnimatorGraph::Link(AnimatorTransition& transition, const AnimatorLayer& layer) const
{
    for (const Mention& source : transition.from) {
        transition.sources.push_back(StateNamed(layer, source));
    }
    if (!transition.to.IsEmpty()) {
        transition.target = StateNamed(layer, transition.to);
    }
    for (const Mention& written : transition.when) {
        if (const std::optional<Condition> condition = ParseCondition(written)) {
            transition.conditions.push_back(*condition);
        } else {
            written.Complain("no parameter fits the condition");
        }
    }
}

std::optional<Condition> AnimatorGraph::ParseCondition(const Mention& written) const
{
    const std::string_view text = written.text;
    const auto on = [this](Condition condition, std::string_view name, ParameterKind kind) {
        condition.parameter = FindParameter(name, kind);
        return condition.parameter < 0 ? std::nullopt : std::optional(condition);
    };
    for (const auto& [sign, test] : kComparisons) {
        if (const std::size_t place = text.find(sign); place != std::string_view::npos) {
            Condition comparison{.test = test};
            const std::string_view digits = text.substr(place + sign.size());
            if (std::from_chars(digits.begin(), digits.end(), comparison.number).ptr != digits.end()) {
                return std::nullopt;
            }
            const auto onInt = on(comparison, text.substr(0, place), ParameterKind::Int);
            return onInt ? onInt : on(comparison, text.substr(0, place), ParameterKind::Float);
        }
    }
    if (text.starts_with(kNegation)) {
        return on({.test = Condition::Test::Clear}, text.substr(kNegation.size()), ParameterKind::Bool);
    }
    const auto onBool = on({}, text, ParameterKind::Bool);
    return onBool ? onBool : on({.isTrigger = true}, text, ParameterKind::Trigger);
}

}  // namespace nightjar
