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
/// nearest guard, first of all to one who aims at a captive, to a key when a locked door bars the way, and when none
/// is left within reach, to the cages of the hostages and then to the exit. It knows only what the screen shows a
/// player. The map's way takes no account of what can be shoved about; when that pins him against a wall, he feels his
/// way round it as a player would.
class Pathfinder {
public:
    /// A sturdy hero, whom nothing hurts, stands his ground where the light has caught him: a turret that fires at him
    /// leaves the captives behind him alone.
    explicit Pathfinder(bool sturdy = false) : sturdy(sturdy) {}

    /// A level direction, or zero to stand and wait.
    Vec3 ChooseHeading(Vec3 hero);

private:
    /// The heading for the map's way to whatever he is after; it sets `goal`.
    Vec3 HeadingOnMap(Vec3 hero);
    /// Notes whether he is running into something, and when he has been for a while, plans a way round it.
    void NoteBlocking(Vec3 hero, Vec3 heading);
    void PlanDetour(Vec3 hero, Vec3 to);
    /// The next step of the way round, or none once it is walked or given up.
    std::optional<Vec3> FollowDetour(Vec3 hero);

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
        /// How far the point is from its middle line.
        float Off(Vec3 point) const;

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
    static Ref<EnemyFSM> CaptivesGunman(Vec3 hero);
    static std::optional<Vec3> NearestCaptive(Vec3 hero);
    static Vec3 ApproachPoint(Vec3 hero, const EnemyFSM& quarry);
    static Vec3 HeadingTo(Vec3 hero, Vec3 goal);
    static Vec3 AvoidCones(Vec3 hero, Vec3 wanted, const List<Cone>& cones, const List<Zone>& zones,
                           bool leavesTheLight = false);
    void NoteProgress(Vec3 hero);

    bool sturdy;
    std::optional<Vec3> goal;  // where the map's way leads him now
    List<Vec3> detour;         // round what he ran into, to where the map's way is open again
    double detourUntil = 0;
    Vec3 pushedFrom;  // where he stood when he last moved freely
    double pushingSince = 0;
    Vec3 anchor;  // where he last was when he had got somewhere
    double anchoredAt = 0;
    double boldUntil = 0;  // until then he ignores the cones
    int guardsLeft = -1;
    double lastKillAt = 0;
};

}  // namespace nightjar::playtest
