#include "engine/navigation/nav_agent.h"

#include "engine/navigation/mesh/corridor.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace nightjar {

NIGHTJAR_CLASS(NavAgent);

namespace {

constexpr float kLongestStride = 0.034f;  // seconds; a longer frame is walked in parts
constexpr float kGrip = 14;               // the rate, per second, at which it stops drifting off its heading
constexpr float kArrived = 0.02f;         // metres
constexpr float kLongestNudge = 0.5f;     // metres; an outside move that leaves the mesh by more is a teleport
constexpr float kDodgeMargin = 1;         // metres between two agents at which they begin to give way
constexpr float kElbowRoom = 0.2f;        // metres
constexpr float kLastStretch = 1;         // metres before its goal in which it gives way less and less
constexpr float kLeastTurningSpeed = 0.1f;

Vec3 Flat(Vec3 vector)
{
    return WithY(vector, 0);
}

}  // namespace

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Type<NavAgent>& type)
{
    type.WakesFirst();
    type.Field("speed", &NavAgent::speed);
    type.Field("angularSpeed", &NavAgent::angularSpeed);
    type.Field("acceleration", &NavAgent::acceleration);
    type.Field("radius", &NavAgent::radius);
    type.Rule([](const NavAgent& agent, Complaints& complaints) {
        if (agent.acceleration <= 0 || std::min({agent.speed, agent.angularSpeed, agent.radius}) < 0) {
            complaints.emplace_back("acceleration must be above 0, and speed, angularSpeed and radius not negative");
        }
    });
}

void NavAgent::OnEnable()
{
    Navigation::Instance().agents.push_back(this);
    plannedFor.reset();
    // One that was off only for a moment keeps its pace, or it would never get going.
    if (Time::Frame() > disabledInFrame + 1) {
        velocity = {};
    }
}

void NavAgent::OnDisable()
{
    std::erase(Navigation::Instance().agents, this);
    disabledInFrame = Time::Frame();
}

bool NavAgent::SetDestination(Vec3 point)
{
    if (!IsRunning()) {
        return false;
    }
    if (destination != point) {
        destination = point;
        plannedFor.reset();
    }
    return Orient() != nullptr;
}

void NavAgent::ClearPath()
{
    if (IsRunning()) {
        destination.reset();
        velocity = {};
    }
}

float NavAgent::RemainingDistance()
{
    const NavMesh* mesh = Orient();
    return mesh ? corridor->Length(*mesh) + Length(Flat(offMesh)) : 0;
}

NavMesh* NavAgent::Orient()
{
    if (!HasPath()) {
        return nullptr;
    }
    Navigation& navigation = Navigation::Instance();
    NavMesh* mesh = navigation.Mesh();
    if (mesh && plannedFor == navigation.version && AdoptMove(*mesh)) {
        return mesh;
    }

    lastPosition = GetTransform().Position();
    if (const auto start = mesh ? mesh->Nearest(lastPosition, NavMesh::kStartReach) : std::nullopt) {
        if (!corridor) {
            corridor = std::make_unique<Corridor>();
        }
        corridor->Reset(*start);
        offMesh = lastPosition - start->position;
        if (corridor->Plan(*mesh, *destination)) {
            plannedFor = navigation.version;
            return mesh;
        }
    }
    ClearPath();
    return nullptr;
}

/// Returns false if the move is too great to go on along the same corridor.
bool NavAgent::AdoptMove(NavMesh& mesh)
{
    const Vec3 position = GetTransform().Position();
    const Vec3 move = Flat(position - std::exchange(lastPosition, position));
    if (Length(move) > kLongestNudge) {
        return false;
    }
    if (move != Vec3()) {
        corridor->MoveBy(mesh, move);
    }
    return true;
}

void NavAgent::Walk(float seconds, std::span<NavAgent* const> crowd)
{
    NavMesh* mesh = Orient();
    if (!mesh) {
        return;
    }
    Transform& transform = GetTransform();
    Quat facing = transform.Rotation();
    const int strides = CeilToInt(seconds / kLongestStride);
    const float stride = seconds / static_cast<float>(strides);
    for (int i = 0; i < strides && destination; ++i) {
        Stride(*mesh, stride, crowd);
        if (Length(velocity) > kLeastTurningSpeed) {
            facing = RotateTowards(facing, LookRotation(velocity), angularSpeed * stride);
        }
    }
    transform.SetPose(corridor->Position() + offMesh, facing);
    lastPosition = transform.Position();
}

void NavAgent::Stride(NavMesh& mesh, float seconds, std::span<NavAgent* const> crowd)
{
    const float reach = std::max(speed, 0.0f) * seconds;
    offMesh = MoveTowards(offMesh, Vec3(), reach * 0.5f);

    const Corridor::Corner corner = corridor->NextCorner(mesh);
    const Vec3 toCorner = Flat(corner.position - corridor->Position());
    const float distance = Length(toCorner);
    if (corner.isLast && distance <= std::max(Length(velocity) * seconds, kArrived)) {
        corridor->MoveBy(mesh, toCorner);
        velocity = {};
        if (corridor->IsComplete() && offMesh == Vec3()) {
            destination.reset();
        }
        return;
    }

    const float giveWay = corner.isLast ? Clamp01(distance / kLastStretch) : 1;
    const Vec3 heading = Normalized(Normalized(toCorner) + Dodge(Normalized(toCorner), crowd) * giveWay);
    float pace = std::max(Dot(velocity, heading), 0.0f);
    const Vec3 drift = (velocity - heading * pace) * std::exp(-kGrip * seconds);
    pace = MoveTowards(pace, speed, acceleration * seconds);
    if (corner.isLast) {
        pace = std::min(pace, std::sqrt(2 * std::max(acceleration, 0.0f) * distance));
    }
    velocity = ClampLength(heading * pace + drift, std::max(pace, Length(velocity)));
    corridor->MoveBy(mesh, velocity * seconds);
}

/// A sideways pull, away from those in its way. It never pulls back, so that no crowd can stop an agent for good.
Vec3 NavAgent::Dodge(Vec3 heading, std::span<NavAgent* const> crowd) const
{
    const Vec3 right = Cross(kUp, heading);
    float pull = 0;
    for (const NavAgent* other : crowd) {
        const Vec3 toOther = Flat(other->GetTransform().Position() - corridor->Position());
        const float clearance = radius + other->radius + kElbowRoom;
        const float aside = Dot(toOther, right);
        if (other != this && Dot(toOther, heading) > 0 && std::abs(aside) < clearance) {
            // Two that meet dead ahead both keep right.
            const float side = aside > kArrived ? -1.0f : 1.0f;
            pull += side * InverseLerp(clearance + kDodgeMargin, clearance, Length(toOther));
        }
    }
    return right * Clamp(pull, -1, 1);
}

}  // namespace nightjar
