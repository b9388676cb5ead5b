#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/math/vector.h"

#include <optional>

namespace nightjar {
class EnemyFSM;
}

namespace nightjar::playtest {

/// Decides where the bot's hero goes next: onto a floor button that still has power to cut, round the cones, beams and
/// circles of light, and always clear of a boss's puddles and of a boss who runs from a blow, to the back of the
/// nearest guard, to a key when a locked door bars the way, and when none is left within reach, to the cages of the
/// hostages and then to the exit. It knows only what the screen shows a player.
class Pathfinder {
public:
    /// A level direction, or zero to stand and wait.
    Vec3 ChooseHeading(Vec3 hero);

private:
    struct Cone {
        bool Covers(Vec3 point, float margin) const;

        Ref<EnemyFSM> guard;
        Vec3 apex;
        Vec3 forward;
        float reach = 0;
        float halfAngle = 0;
    };

    /// What a device shows as dangerous: a circle of light, or a beam.
    struct Zone {
        bool Covers(Vec3 point, float margin) const;

        Vec3 from;
        Vec3 to;  // the same as `from` for a circle
        float radius = 0;
    };

    static List<Cone> Cones();
    static List<Zone> Zones();
    static List<Zone> Puddles();
    /// A button to press, a key to fetch, or none.
    static std::optional<Vec3> Errand(Vec3 hero);
    Ref<EnemyFSM> ChooseQuarry(Vec3 hero, const List<Cone>& cones) const;
    static std::optional<Vec3> NearestCaptive(Vec3 hero);
    static Vec3 ApproachPoint(Vec3 hero, const EnemyFSM& quarry);
    static Vec3 HeadingTo(Vec3 hero, Vec3 goal);
    static Vec3 AvoidCones(Vec3 hero, Vec3 wanted, const List<Cone>& cones, const List<Zone>& zones);
    void NoteProgress(Vec3 hero);

    Vec3 anchor;  // where he last was when he had got somewhere
    double anchoredAt = 0;
    double boldUntil = 0;  // until then he ignores the cones
    int guardsLeft = -1;
    double lastKillAt = 0;
};

}  // namespace nightjar::playtest
