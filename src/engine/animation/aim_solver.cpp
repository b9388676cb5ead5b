#include "engine/animation/aim_solver.h"

#include "engine/animation/animations.h"
#include "engine/scene/object.h"

namespace nightjar {
namespace {

constexpr int kMostRounds = 6;
constexpr float kCloseEnough = 0.2f;  // degrees
/// A target is taken to be at least this many times as far from the chain as the muzzle is: one that has come inside
/// the weapon's reach cannot be pointed at.
constexpr float kNearestTarget = 2.5f;

}  // namespace

NIGHTJAR_CLASS(AimSolver);

void AimSolver::Describe(Type<AimSolver>& type)
{
    type.Field("target", &AimSolver::target);
    type.Field("aimed", &AimSolver::aimed);
    type.Field("axis", &AimSolver::axis);
    type.Field("bones", &AimSolver::bones).Required();
    type.Field("weight", &AimSolver::weight);
    type.Field("easeInTime", &AimSolver::easeInTime);
}

void AimSolver::OnEnable()
{
    age = 0;
    Animations::Instance().aimSolvers.Add(*this);
}

void AimSolver::OnDisable()
{
    Animations::Instance().aimSolvers.Remove(*this);
}

void AimSolver::Update(float delta)
{
    age += delta;
    const float share = weight * (age >= easeInTime ? 1 : SmoothStep(0, 1, age / easeInTime));
    const bool whole = !bones.empty() && !bones.Contains(nullptr);
    if (whole && target && aimed && share > 0) {
        Solve(share);
    }
    EventSolved.Raise();
}

void AimSolver::Solve(float share)
{
    animatedTurns.clear();
    for (const Ref<Transform>& bone : bones) {
        animatedTurns.push_back(bone->LocalRotation());
    }

    Vec3 goal = target->Position();
    const Vec3 pivot = bones.front()->Position();
    const Vec3 away = WithY(goal - pivot, 0);
    const float nearest = Length(WithY(aimed->Position() - pivot, 0)) * kNearestTarget;
    goal += Normalized(away) * std::max(nearest - Length(away), 0.0f);

    // Turning moves the muzzle as well, so the aim is corrected until it holds.
    for (int round = 0; round < kMostRounds; ++round) {
        const Vec3 pointing = aimed->DirectionToWorld(axis);
        const Vec3 wanted = goal - aimed->Position();
        if (Angle(pointing, wanted) < kCloseEnough) {
            break;
        }
        // Measured from the point of the line of fire that is nearest the chain, which moves least as it swivels.
        const Vec3 origin = aimed->Position() - Project(aimed->Position() - pivot, pointing);
        TurnChain(kUp, SignedAngle(WithY(pointing, 0), WithY(goal - origin, 0), kUp));
        const Vec3 swivelled = aimed->DirectionToWorld(axis);
        const Vec3 sideways = Cross(kUp, swivelled);
        TurnChain(sideways, Angle(kUp, goal - origin) - Angle(kUp, swivelled));
    }

    for (int index = 0; share < 1 && index < bones.Count(); ++index) {
        bones[index]->SetLocalRotation(Slerp(animatedTurns[index], bones[index]->LocalRotation(), share));
    }
}

void AimSolver::TurnChain(Vec3 worldAxis, float degrees)
{
    const Quat each = AngleAxis(degrees / static_cast<float>(bones.Count()), worldAxis);
    for (const Ref<Transform>& bone : bones) {
        bone->SetRotation(Normalized(each * bone->Rotation()));
    }
}

}  // namespace nightjar
