#pragma once

#include "engine/animation/layer_player.h"
#include "engine/scene/component.h"

namespace nightjar {

/// Poses the transforms under its object, found by name, as the states of its graph say.
///
/// Parameters that the graph does not have are ignored, so one piece of code can drive different figures. A trigger
/// stays set until a transition uses it. Disabling the animator leaves the bones to whoever wants them and keeps its
/// place; deactivating its object sends it back to the start.
class Animator : public Component {
public:
    /// The animator itself fills a float parameter of this name with how fast it is carried, in metres a second.
    static constexpr std::string_view kGroundSpeed = "Ground Speed";

    void SetTrigger(std::string_view name) { Set(name, ParameterKind::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(name, ParameterKind::Trigger, 0); }
    void SetBool(std::string_view name, bool value) { Set(name, ParameterKind::Bool, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { Set(name, ParameterKind::Int, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value) { Set(name, ParameterKind::Float, value); }
    /// A bool or a trigger reads as 0 or 1, and an unknown name as 0.
    float Parameter(std::string_view name, ParameterKind kind);

    /// 0 holds the pose.
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }

    /// Whether the states that have root motion move and turn this object.
    bool AppliesRootMotion() const { return rootMotion; }
    void SetRootMotion(bool on) { rootMotion = on; }

    /// Starts a state from its beginning, in whichever layer has it. A fault if none has.
    void Play(std::string_view state, float fadeSeconds = 0);
    /// Whether some layer is in this state or fading into it.
    bool IsIn(std::string_view state) const;

    /// Looks for the bones again, after the model under it was replaced. States and parameters stay.
    void Rebind();

    static void Describe(Type<Animator>& type);

private:
    friend class Animations;

    struct Bone {
        Ref<Transform> transform;
        ClipSet::Channels channels;
        BonePose rest;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Check(Complaints& complaints) const;
    /// Goes to the start if it never has, or was deactivated since. False if the graph cannot be played.
    bool EnsureStarted();
    std::vector<int> BonesUnder(const Mentions& tops, std::vector<int> candidates) const;
    void Set(std::string_view name, ParameterKind kind, float value);
    void Update(float delta);
    void MeasureGroundSpeed(float delta);
    void WritePose();

    Ref<AnimatorGraph> graph;
    float speed = 1;
    bool rootMotion = true;
    Mention startState;  // in place of the graph's own

    std::vector<float> parameters;
    std::vector<LayerPlayer> layers;
    std::vector<Bone> bones;
    std::vector<BonePose> pose;
    AnimatorStep step;
    int deactivations = 0;
    int groundSpeedParameter = -1;
    float groundSpeed = 0;
    Vec3 lastPosition;
};

}  // namespace nightjar
