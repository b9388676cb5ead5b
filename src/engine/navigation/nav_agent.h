#pragma once

#include "engine/content/type.h"

#include <span>

namespace nightjar {

class Corridor;
class NavMesh;

/// Walks its object to a destination over the navigation mesh, facing the way it goes and stepping round other agents.
///
/// It may be switched on and off at any time. While on, it goes on from wherever anything else has put its transform.
/// While off, it leaves the transform alone and ignores orders, but keeps its settings and its last destination.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    /// Heads for the walkable point nearest to `point`, or gets as near as it can and waits for a way to open.
    /// Returns false if it is off, or it or `point` is nowhere near the mesh.
    bool SetDestination(Vec3 point);
    /// Stops where it is.
    void ClearPath();
    bool HasPath() const { return IsRunning() && destination.has_value(); }
    /// Along its path to where that ends, as of this moment; 0 without one.
    float RemainingDistance();
    Vec3 Velocity() const { return IsRunning() ? velocity : Vec3(); }

    float Speed() const { return speed; }
    void SetSpeed(float metresPerSecond) { speed = metresPerSecond; }
    float AngularSpeed() const { return angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed = degreesPerSecond; }
    float Acceleration() const { return acceleration; }
    void SetAcceleration(float metresPerSecondSquared) { acceleration = metresPerSecondSquared; }

    static void Describe(Type<NavAgent>& type);

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    /// Brings its corridor in line with its transform, its destination and the mesh. Null if it has no path to follow.
    NavMesh* Orient();
    bool AdoptMove(NavMesh& mesh);
    void Walk(float seconds, std::span<NavAgent* const> crowd);
    void Stride(NavMesh& mesh, float seconds, std::span<NavAgent* const> crowd);
    Vec3 Dodge(Vec3 heading, std::span<NavAgent* const> crowd) const;

    float speed = 3.5f;
    float angularSpeed = 360;
    float acceleration = 12;
    float radius = 0.35f;  // kept clear of other agents; the surface decides about walls

    std::optional<Vec3> destination;
    std::unique_ptr<Corridor> corridor;
    std::optional<int> plannedFor;  // the mesh's version
    Vec3 lastPosition;              // of its transform
    Vec3 offMesh;                   // from the corridor to its transform; it walks this off instead of jumping
    Vec3 velocity;
    int disabledInFrame = 0;
};

}  // namespace nightjar
