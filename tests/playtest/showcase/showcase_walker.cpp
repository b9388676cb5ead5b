/*
 * Walks an agent round a closed route. The points are read once at the start; each frame then
 * checks for arrival, sends the agent on and updates the animator.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"

namespace nightjar {

/// Sends its agent round the points of its route, and tells the animator how fast it goes.
class ShowcaseWalker : public Component {
public:
    static void Describe(Type<ShowcaseWalker>& type)
    {
        type.Field("route", &ShowcaseWalker::route).Required();
        type.Field("arrivals", &ShowcaseWalker::arrivals);
    }

private:
    static constexpr float kArrivalDistance = 0.25f;

    void OnStart() override
    {
        for (const Transform* point : route->Children()) {
            // Positions are copied, so moving the route later changes nothing.
            points.push_back(point->Position());
        }
        Get<NavAgent>()->SetDestination(points.front());
    }

    void OnFrame() override
    {
        NavAgent& agent = *Get<NavAgent>();
        if (Distance(GetTransform().Position(), points[arrivals % points.Count()]) < kArrivalDistance) {
            // `arrivals` keeps growing and the remainder picks the point: with 3 points, the third
            // arrival leads back to point 0.
            agent.SetDestination(points[++arrivals % points.Count()]);
        }
        Get<Animator>()->SetFloat("Speed", Length(agent.Velocity()) / agent.Speed());
    }

    Ref<Transform> route;
    List<Vec3> points;
    int arrivals = 0;
};

NIGHTJAR_CLASS(ShowcaseWalker);

}  // namespace nightjar
