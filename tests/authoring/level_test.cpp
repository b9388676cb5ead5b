/*
 * Builds levels from small text maps and checks the scene that comes out: what rays meet, where
 * props and guards stand, how a path runs, how the floors join and what each mistake reports. A
 * test hands YAML to the fixture, which adds it as a new file, loads it as a scene and runs some
 * frames before anything is measured. The letter in column c of row r stands about (c, 0, -r),
 * both counted from 0, so the expected numbers can be worked out from the map.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "levels/set_pieces/elevator_start.h"
#include "levels/set_pieces/level_end_node.h"
#include "support/game_test.h"
#include "units/body/damageable.h"
#include "units/skins/enemy_skin_host.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelTest : public GameTest {
protected:
    LevelTest()
    {
        AddFile("sentry", "scale: 0.5");
        AddFile("player/hero", "scale: 0.25");  // the real one needs the core scene
        // Added once, this serves each level a test loads, and some tests load several in a row.
        Scenes::EventLoaded().Add(this, [] {    // and so do the elevators
            Destroy(ElevatorStart::Instance());
            Destroy(LevelEndNode::Instance());
        });
    }

    void LoadLevel(std::string_view yaml)
    {
        // A fresh name for each call, level1, level2 and so on, keeps a later level of the same
        // test from sharing a file with an earlier one.
        const std::string id = fmt::format("level{}", ++made);
        AddFile(id, yaml);
        Scenes::Load(id);
        RunFrames();
    }

    // Allows a thousandth of a unit and a hundredth of a degree. The yaw goes through DeltaAngle
    // so that 359.995 and 0 count as the same turn. The path must lead to something that exists,
    // as it is dereferenced at once.
    static void ExpectPose(std::string_view path, Vec3 position, float yaw)
    {
        const Transform& transform = *Find<Transform>(path);
        EXPECT_LT(Distance(transform.Position(), position), 1e-3f) << path;
        EXPECT_NEAR(DeltaAngle(transform.Euler().y, yaw), 0, 0.01f) << path;
    }

    /// The layer of the first thing on the way, and how far off it is.
    static std::string Hit(Vec3 from, Vec3 direction, LayerMask layers = kDefaultRayLayers)
    {
        // The ray is 50 long, and anything further off reads as "nothing". The layer is given by
        // its number: in the tests below 9 is wall, 15 glass, 8 ground and 23 the fence.
        const std::optional<RayHit> hit = Physics::CastRay({from, direction}, 50, layers);
        return hit ? fmt::format("{} at {:.2f}", hit->collider->GetObject().Layer(), hit->distance) : "nothing";
    }

private:
    int made = 0;
};

// Walls are half a unit thick about the middle of their cells, so a face lies 0.25 from it. '=' is
// glass, '+' a doorway and '~' open air.
constexpr std::string_view kTwoRooms = R"(
    map: |
      ####E####
      #.......#
      #.......#
      ##==##+##
      #.......#
      #.....###
      ###S###~~
    floors: [wood, plates]
)";

TEST_F(LevelTest, WallsGlassAndGroundStopRaysOnTheirLayers)
{
    LoadLevel(kTwoRooms);
    for (const float height : {0.25f, 1.25f}) {
        // The east wall is in column 8 with its face at 7.75, so from x = 1 the ray runs 6.75.
        EXPECT_EQ(Hit({1, height, -1}, kRight), "9 at 6.75");
        EXPECT_EQ(Hit({2, height, -1}, kBack), "15 at 1.90");
        // Past the gap in row 3 the ray goes on to the wall in row 5, whose face is at z = -4.75.
        EXPECT_EQ(Hit({6, height, -1}, kBack), "9 at 3.75") << "through the doorway";
    }
    EXPECT_EQ(Hit({6, 1, -3}, kDown), "8 at 1.00");
    EXPECT_EQ(Hit({8, 1, -6}, kDown), "nothing");
    // The map has 30 wall cells, so no more than 12 colliders means that neighbours share one.
    EXPECT_LE(Find("Walls")->GetAll<Collider>().Count(), 12) << "walls are merged";
}

TEST_F(LevelTest, TheFenceStandsOverTheOuterWallsAndNoRayMeetsIt)
{
    LoadLevel(kTwoRooms);
    const LayerMask fence = LayerMask::Named("Fence");
    // 8 down from 20 puts the top of the fence at 12. The probes at 0.2 and 0.3 lie on either side
    // of the wall's face at 0.25, so the fence may be no thicker than the wall.
    EXPECT_EQ(Hit({2, 20, 0.2f}, kDown, fence), "23 at 8.00") << "the north wall";
    EXPECT_EQ(Hit({2, 20, -0.2f}, kDown, fence), "23 at 8.00");
    EXPECT_EQ(Hit({2, 20, -0.3f}, kDown, fence), "nothing") << "the room";
    EXPECT_EQ(Hit({2, 20, 0.3f}, kDown, fence), "nothing") << "the street";
    EXPECT_EQ(Hit({1, 20, -3}, kDown, fence), "nothing") << "the wall between the rooms";
    EXPECT_EQ(Hit({6, 20, -5}, kDown, fence), "23 at 8.00") << "the inner corner by the open air";
    EXPECT_EQ(Hit({8.2f, 20, -4}, kDown, fence), "23 at 8.00") << "the east wall";
    EXPECT_EQ(Hit({2, 1, -1}, kForward, fence), "23 at 0.75") << "along a wall it stands from the floor";

    // What every query of the game's sees is as it was without the fence.
    EXPECT_EQ(Hit({2, 20, 0}, kDown), "9 at 18.40");
    // The wall ends at 20 - 18.40 = 1.6, so these heights lie between its top and the fence's at
    // 12, where a default ray must still pass.
    for (const float height : {1.7f, 3.0f, 11.0f}) {
        EXPECT_EQ(Hit({2, height, -1}, kForward), "nothing") << height;
        EXPECT_EQ(Hit({1, height, -1}, kRight), "nothing") << height;
    }
}

// Without the fence, the rifle of the one 2.75 m off and turned to the west clears the north wall and falls for ever.
TEST_F(LevelTest, AGuardShotDeadByAnOuterWallKeepsHisRifleAndLimbsInTheLevel)
{
    for (const auto [row, yaw] : {std::pair(3, 270.0f), {3, 0.0f}, {3, 90.0f}, {3, 180.0f}, {2, 0.0f}, {2, 180.0f}}) {
        LoadLevel(fmt::format(R"(
            map: |
              #######
              #.....#
              #.....#
              #.....#
              #.....#
              ###S###
            place: [{{use: enemies/body, name: Victim, at: [3, {}]}}]
            objects:
              Timer: {{components: {{SingletonTimer: {{}}}}}}
              Pool: {{use: effects/pool}}
              Placed/Victim: {{rotation: [0, {}, 0]}}
        )",
                              row, yaw));
        // Gathered before the blow, while the rifle is still among the bodies under the hips, so
        // that the loop below follows it along with the limbs.
        const List<Ref<RigidBody>> flung = Find<RigidBody>("Victim/Hips")->GetTransform().GetAllInChildren<RigidBody>();
        const Ref<RigidBody> rifle = Find<EnemySkinHost>("Victim")->WeaponRB();
        ASSERT_TRUE(rifle && flung.Contains(rifle));
        // The shotgun's hardest shot, straight at the north wall.
        const Vec3 blow = Vec3(0, 0.55f, 1) * 24.0f * 1.4f;
        // The blow comes to (0, 18.48, 33.6), up and to the north, and damage equal to his whole
        // health makes it fatal.
        const Ref<Damageable> victim = Find<Damageable>("Victim");
        victim->DoDamage(victim->Health(), -blow, blow, true);
        for (int second = 0; second < 5; ++second) {
            RunFor(1);
            for (const Ref<RigidBody>& body : flung) {
                const Vec3 at = body->GetTransform().Position();
                // The bounds are the middle lines of the outer walls, x from 0 to 6 and z from 0
                // to -5; a body may sink up to 0.1 below the floor.
                EXPECT_TRUE(at.y > -0.1f && at.x > 0 && at.x < 6 && at.z < 0 && at.z > -5)
                    << "row " << row << ", turned " << yaw << ": " << body->GetObject().Name() << " at " << at.x << ", "
                    << at.y << ", " << at.z << " after " << second + 1 << " s";
            }
        }
    }
}

TEST_F(LevelTest, TheWayFromStartToExitGoesRoundTheGlass)
{
    LoadLevel(kTwoRooms);
    const NavPath path = Navigation::FindPath(Find<Transform>("CameraRig")->Position(), {4, 0, -0.8f});
    ASSERT_TRUE(path.complete);
    EXPECT_LT(Distance(WithY(path.corners.front(), 0), {3, 0, -7.1f}), 0.1f) << "it begins inside the cabin";
    // The start is in column 3, straight below the glass in columns 2 and 3. The doorway is in
    // column 6, so a corner beyond 5.5 shows that the path went that way.
    EXPECT_TRUE(std::ranges::any_of(path.corners, [](Vec3 corner) { return corner.x > 5.5f; }));
}

TEST_F(LevelTest, EachRoomHasItsOwnFloorAndTogetherTheyLeaveNoGap)
{
    LoadLevel(kTwoRooms);
    EXPECT_EQ(Find<MeshRenderer>("Room1")->GetMaterial()->Name(), "Wood");
    EXPECT_EQ(Find<MeshRenderer>("Room2")->GetMaterial()->Name(), "Plates");

    float area = 0;
    for (const Ref<MeshRenderer>& floor : Find("Ground")->GetAllInChildren<MeshRenderer>()) {
        const MeshData& mesh = floor->GetMesh()->Data();
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
            // Half the upward part of the cross product is the triangle's area seen from above. It
            // is signed, so a triangle wound the other way would take its area off the sum.
            area += Cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
        }
    }
    // Each room measures 7.5 by 2.5 between its wall faces; the second loses the 2 by 1 corner
    // that the walls of row 5 cut out of it.
    const float rooms = 7.5f * 2.5f + (7.5f * 2.5f - 2 * 1);
    // The floor must also run on through the openings: 9.5 of width in all, times the walls'
    // thickness of 0.5, adds 4.75 to the rooms' 35.5.
    const float gapsInWalls = (2 + 1.5f + 3 + 3) * 0.5f;
    EXPECT_NEAR(area, rooms + gapsInWalls, 0.05f);
}

TEST_F(LevelTest, PropsGatherTheirCellsAndTurnToWallsAndDesks)
{
    LoadLevel(R"(
        legend:
          d: {use: props/office/desk, size: [2, 1], toward: h}
          D: {kind: Inset, use: building/glass, sideways: sentry, with: {active: false}}
        map: |
          ########
          #bbbb..#
          =..h..b#
          D..dd.b#
          #......#
          ###S####
    )");
    // Four letters in a row make two shelves of two cells each. The middle of the first pair is x
    // = 1.5, and the shelf is pushed back 0.25 from z = -1 to meet the wall behind it.
    ExpectPose("Props/bookshelf1/bookshelf", {1.5, 0, -0.75}, 180);
    ExpectPose("Props/bookshelf2/bookshelf", {3.5, 0, -0.75}, 180);
    ExpectPose("Props/bookshelf3/bookshelf", {6.25, 0, -2.5}, 270);
    // The chair's letter is in column 3, but it is centred on the desk, which fills columns 3 and
    // 4, and turned to face it.
    ExpectPose("Props/chair1/chair", {3.5, 0, -2}, 180);
    ExpectPose("Props/desk1/desk", {3.5, 0, -3}, 0);
    ExpectPose("Props/glass1/glass", {0, 0, -2}, 90);
    // In a wall that runs north to south the plain glass is turned by 90 degrees, while 'D' names
    // a sideways piece of its own, which is placed unturned.
    ExpectPose("Props/sentry1/sentry", {0, 0, -3}, 0);
    EXPECT_FALSE(Find("sentry1/sentry")->IsActive());
    ExpectPose("Start", {3, 0, -5}, 0);
}

TEST_F(LevelTest, AGuardHoldsHisRouteInTheLevelsCoordinatesWhateverHisPose)
{
    AddFile("theme", "{extends: themes/office, withRoute: {layer: Character, components: null}}");
    LoadLevel(R"(
        theme: theme
        map: |
          #######
          #.....#
          #.....#
          ###S###
        guards:
          - {use: sentry, route: [[5, 1], [1, 1], [1.5, 2]]}
          - {use: sentry, name: Lookout, at: [2, 2], face: East}
        objects:
          Guards/Lookout: {active: false}
    )");
    ExpectPose("Guards/sentry1", {5, 0, -1}, 270);
    // The guard is turned by 270 degrees and scaled by half, yet his third point stands where the
    // level puts it, with no turn of its own.
    ExpectPose("sentry1/Route/Point3", {1.5, 0, -2}, 0);
    ExpectPose("Guards/Lookout", {2, 0, -2}, 90);
    EXPECT_EQ(Find("sentry1")->Layer(), Layers::Named("Character"));
    // Lookout has no route, so the theme's withRoute, which gives the other guard his layer,
    // leaves him on layer 0.
    EXPECT_EQ(Find("Lookout")->Layer(), 0);
    EXPECT_FALSE(Find("Lookout")->IsActive());
}

TEST_F(LevelTest, EachMistakeIsOneErrorAtItsLine)
{
    struct Case {
        std::string_view row;   // stands on line 4
        std::string_view rest;  // on line 7
        std::string_view error;
    };
    const Case cases[] = {
        {"#..#", "", ":4: map: this row has 4 letters, but the first has 5"},
        {"#.?.#", "", ":4: map: '?' at [2, 2] is not in the legend"},
        {"#.b.#", "", ":4: map: 'b' at [2, 2] must fill 2 by 1 cells"},
        {"#x#x#", "", ":2: map: 'E' at [2, 0] cannot be reached from the start"},
        {"#...#", "guards: [{use: enemies/rifleman, route: [[1, 1], [4, 1]]}]", ":7: guards: [4, 1] is inside a wall"},
        {"#c..#", "guards: [{at: [1, 2]}]", ":7: guards: [1, 2] is inside 'c'"},
        {"#...#", "place: [{at: [9, 1]}]", ":7: place: [9, 1] is off the map"},
        {"#...#", "floors: [lava]", ":7: floors: the theme has no floor called 'lava'"},
        {"#...#", "legend: {S: {kind: Floor}}", ":2: map: there is no start"},
        {"#.E.#", "legend: {E: {use: sentry, role: Exit}}", ":4: map: 'E' at [2, 2] is a second Exit"},
        {"#.C.#", "legend: {C: {kind: Cabin, use: sentry, face: South}}", ":4: map: 'C' at [2, 2] needs wall"},
    };
    for (const Case& wrong : cases) {
        LoadLevel(fmt::format("\nmap: |\n  ##E##\n  #...#\n  {}\n  #...#\n  ##S##\n{}\n", wrong.row, wrong.rest));
        // Exactly one error is allowed, so a mistake must not set off further complaints, and
        // nothing may be left over from the case before.
        EXPECT_THAT(TakeContentErrors(), ElementsAre(HasSubstr(std::string(wrong.error))));
    }
}

}  // namespace
}  // namespace nightjar
