#pragma once

#include "engine/animation/clip_set.h"

namespace nightjar {

enum class ParameterKind { Trigger, Bool, Int, Float };

/// One clip, or a blend of several by a float, or nothing, which lets the layers below show.
struct AnimatorState {
    struct Stop {
        float value = 0;
        const AnimationClip* clip = nullptr;
    };

    static void Describe(Type<AnimatorState>& type);

    Mention clip;
    Mention blendBy;
    std::map<float, Mention> blend;  // the clip for each value of that parameter
    float blendLag = 0.06f;          // seconds that the blend takes to follow its parameter most of the way
    float speed = 1;
    bool rootMotion = false;
    bool wholeBody = false;  // ignores its layer's `bones`

    // Looked up on load.
    std::string name;
    int parameter = -1;
    std::vector<Stop> stops;  // lowest first
};

struct AnimatorTransition {
    /// Written as `Name`, `not Name`, or `Name` with one of ` = `, ` < ` and ` > ` and a number.
    struct Condition {
        enum class Test { Set, Clear, Equal, Below, Above };

        bool Holds(std::span<const float> values) const;

        int parameter = 0;
        Test test = Test::Set;
        float number = 0;
        bool isTrigger = false;
    };

    static void Describe(Type<AnimatorTransition>& type);

    Mentions from;  // none: from any state
    Mention to;     // none: stays, which uses up a trigger that has no meaning here
    Mentions when;
    std::optional<float> after;  // the share of the state's length that must have played
    float fade = 0.12f;          // seconds
    bool restart = false;        // if it is in that state already

    // Looked up on load.
    List<int> sources;
    int target = -1;
    std::vector<Condition> conditions;
};

/// A state machine. Each layer is laid over those before it.
struct AnimatorLayer {
    static void Describe(Type<AnimatorLayer>& type);

    /// -1 if there is none.
    int FindState(std::string_view name) const;

    Mentions bones;  // it moves these and all under them; none: every bone
    Mention start;
    std::map<std::string, AnimatorState> writtenStates;
    std::vector<AnimatorTransition> transitions;

    // Looked up on load.
    std::vector<AnimatorState> states;
};

/// What an animator plays and when: its parameters, and its layers of states. docs/animation.md has the format.
class AnimatorGraph : public Asset {
public:
    /// Looks up every name. False if that met a content error, in which case nothing can be played.
    bool Prepare();

    const ClipSet& Clips() const { return *clips; }
    /// The base layer first.
    std::span<const AnimatorLayer> Layers() const { return layers; }
    int ParameterCount() const { return static_cast<int>(parameters.size()); }
    /// -1 if there is none of this name and kind.
    int FindParameter(std::string_view name, ParameterKind kind) const;

    static void Describe(Type<AnimatorGraph>& type);

private:
    void OnLoad() override { Prepare(); }
    void Link(AnimatorLayer& layer);
    void Link(AnimatorState& state);
    void Link(AnimatorTransition& transition, const AnimatorLayer& layer) const;
    std::optional<AnimatorTransition::Condition> ParseCondition(const Mention& written) const;

    Ref<ClipSet> clips;
    std::map<std::string, ParameterKind, std::less<>> parameters;
    AnimatorLayer base;
    std::optional<AnimatorLayer> overlay;

    std::vector<AnimatorLayer> layers;
    std::optional<bool> playable;
};

}  // namespace nightjar
