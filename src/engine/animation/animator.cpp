#include "engine/animation/animator.h"

#include "engine/animation/animations.h"
#include "engine/animation/clip_event.h"
#include "engine/scene/object.h"

#include <cmath>

#include <fmt/format.h>

namespace nightjar {
namespace {

/// Seconds over which the measured speed settles.
constexpr float kGroundSpeedLag = 0.06f;
/// Metres a second. Anything faster is a teleport, not a step.
constexpr float kFastestGroundSpeed = 30;

Ref<Transform> FindBone(Transform& top, const std::string& name)
{
    return name == "." ? Ref<Transform>(top) : top.Find("**/" + name);
}

}  // namespace

NIGHTJAR_CLASS(Animator);

void Animator::Describe(Type<Animator>& type)
{
    type.Field("graph", &Animator::graph).Required();
    type.Field("speed", &Animator::speed);
    type.Field("rootMotion", &Animator::rootMotion);
    type.Field("startState", &Animator::startState);
    type.Rule(&Animator::Check);
    type.WakesFirst();
}

void Animator::Check(Complaints& complaints) const
{
    if (!graph || !graph->Prepare()) {
        return;
    }
    const ClipSet& clips = graph->Clips();
    for (int bone = 0; bone < clips.GetRig().BoneCount(); ++bone) {
        const std::string& name = clips.GetRig().BoneName(bone);
        if (clips.ChannelsOf(bone).Any() && !FindBone(GetTransform(), name)) {
            complaints.push_back(fmt::format("its clips move \"{}\", which is not under it", name));
        }
    }
    bool hasStartState = startState.IsEmpty();
    for (const AnimatorLayer& layer : graph->Layers()) {
        for (const AnimatorState& state : layer.states) {
            hasStartState |= state.name == startState.text;
            for (const AnimatorState::Stop& stop : state.stops) {
                for (const ClipEvent& event : stop.clip->events) {
                    event.Check(GetObject(), complaints);
                }
            }
        }
    }
    if (!hasStartState) {
        startState.Complain("the animator's graph has no state");
    }
}

void Animator::OnEnable()
{
    EnsureStarted();
    if (bones.empty()) {
        Rebind();
    }
    lastPosition = GetTransform().Position();
    groundSpeed = 0;
    Animations::Instance().animators.Add(*this);
}

void Animator::OnDisable()
{
    Animations::Instance().animators.Remove(*this);
}

bool Animator::EnsureStarted()
{
    if (!layers.empty() && deactivations == GetObject().Deactivations()) {
        return true;
    }
    if (!graph || !graph->Prepare()) {
        return false;
    }
    deactivations = GetObject().Deactivations();
    parameters.assign(graph->ParameterCount(), 0);
    groundSpeedParameter = graph->FindParameter(kGroundSpeed, ParameterKind::Float);
    if (layers.empty()) {
        layers = std::vector<LayerPlayer>(graph->Layers().begin(), graph->Layers().end());
    }
    for (LayerPlayer& player : layers) {
        const AnimatorLayer& layer = player.Layer();
        const int chosen = layer.FindState(startState.text);
        player.Enter(chosen >= 0 ? chosen : layer.FindState(layer.start.text), 0);
    }
    return true;
}

void Animator::Set(std::string_view name, ParameterKind kind, float value)
{
    if (const int index = EnsureStarted() ? graph->FindParameter(name, kind) : -1; index >= 0) {
        parameters[index] = value;
    }
}

float Animator::Parameter(std::string_view name, ParameterKind kind)
{
    const int index = EnsureStarted() ? graph->FindParameter(name, kind) : -1;
    return index < 0 ? 0 : parameters[index];
}

void Animator::Play(std::string_view state, float fadeSeconds)
{
    EnsureStarted();
    for (LayerPlayer& player : layers) {
        if (const int index = player.Layer().FindState(state); index >= 0) {
            player.Enter(index, fadeSeconds);
            return;
        }
    }
    throw Fault(fmt::format("the animator has no state \"{}\"", state));
}

bool Animator::IsIn(std::string_view state) const
{
    return std::ranges::any_of(layers, [state](const LayerPlayer& player) { return player.State().name == state; });
}

void Animator::Rebind()
{
    if (!EnsureStarted()) {
        return;
    }
    const ClipSet& clips = graph->Clips();
    const Rig& rig = clips.GetRig();
    bones.resize(rig.BoneCount());
    std::vector<int> animated;
    for (int index = 0; index < rig.BoneCount(); ++index) {
        const ClipSet::Channels channels = clips.ChannelsOf(index);
        const Ref<Transform> found = channels.Any() ? FindBone(GetTransform(), rig.BoneName(index)) : nullptr;
        if (!found) {
            bones[index] = {};
            continue;
        }
        // A transform may be in mid-motion: a copy's bones rest as the skeleton says, and others as they first stood.
        if (rig.HasSkeleton()) {
            bones[index] = {found, channels, {.move = rig.OffsetOf(index)}};
        } else if (found != bones[index].transform) {
            bones[index] = {found, channels, {found->LocalPosition(), found->LocalRotation(), found->LocalScale()}};
        }
        animated.push_back(index);
    }
    for (LayerPlayer& player : layers) {
        player.SetBones(BonesUnder(player.Layer().bones, animated), animated);
    }
}

std::vector<int> Animator::BonesUnder(const Mentions& tops, std::vector<int> candidates) const
{
    List<Ref<Transform>> roots;
    for (const Mention& top : tops) {
        roots.push_back(FindBone(GetTransform(), top.text));
    }
    std::erase_if(candidates, [&](int bone) {
        const auto holdsBone = [&](const Ref<Transform>& root) {
            return root && bones[bone].transform->IsUnder(*root);
        };
        return !roots.empty() && std::ranges::none_of(roots, holdsBone);
    });
    return candidates;
}

void Animator::Update(float delta)
{
    if (layers.empty()) {
        return;
    }
    MeasureGroundSpeed(delta);
    step.parameters = parameters;
    step.groundSpeed = speed > 0 ? groundSpeed / speed : 0;
    for (LayerPlayer& player : layers) {
        player.Advance(delta * speed, step);
    }
    // Only now, so that every layer has seen them.
    for (const int trigger : step.usedTriggers) {
        parameters[trigger] = 0;
    }
    step.usedTriggers.clear();

    if (const std::optional<BonePose> travel = std::exchange(step.travel, {}); travel && rootMotion) {
        Transform& transform = GetTransform();
        transform.SetPose(transform.PointToWorld(travel->move), Normalized(transform.Rotation() * travel->turn));
    }
    WritePose();
    for (const ClipEvent* event : step.events) {
        event->Send(GetObject());
    }
    step.events.clear();
}

void Animator::MeasureGroundSpeed(float delta)
{
    const Vec3 position = GetTransform().Position();
    const float distance = Length(WithY(position - std::exchange(lastPosition, position), 0));
    if (delta <= 0 || bones.empty() || !bones.front().transform) {
        return;
    }
    // In the figure's own metres: a giant takes fewer steps.
    const Ref<Transform> figure = bones.front().transform->Parent();
    const float size = figure ? figure->Scale().y : 1;
    if (distance < kFastestGroundSpeed * size * delta) {
        groundSpeed = Lerp(groundSpeed, distance / (size * delta), 1 - std::exp(-delta / kGroundSpeedLag));
    }
    if (groundSpeedParameter >= 0) {
        parameters[groundSpeedParameter] = groundSpeed;
    }
}

void Animator::WritePose()
{
    pose.assign(bones.size(), {});
    for (LayerPlayer& player : layers) {
        player.Apply(pose);
    }
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const auto& [found, channels, rest] = bones[index];
        Transform* transform = found.Get();
        if (!transform) {
            continue;
        }
        if (channels.move) {
            transform->SetLocalPosition(rest.move + pose[index].move);
        }
        if (channels.turn) {
            transform->SetLocalRotation(rest.turn * pose[index].turn);
        }
        if (channels.scale) {
            transform->SetLocalScale(rest.scale * pose[index].scale);
        }
    }
}

}  // namespace nightjar
