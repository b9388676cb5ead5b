/*
 * Checks locked doors, the keys that open them and other room parts, mostly in a small level with
 * two doors. The fixture enters that level and keeps both doors at hand; a test then gives the
 * hero a key, places him and lets frames run, since doors and triggers react to where he stands as
 * time passes. A key object is spent on one door, while a silent key opens one after the other.
 * Further tests cover the keys of fallen guards, the glint on the lock, actions bound to a trigger
 * and the count of keys against doors.
 */
#include "engine/navigation/navigation.h"
#include "engine/render/renderer.h"
#include "levels/set_pieces/door_script.h"
#include "levels/set_pieces/key_on_character.h"
#include "levels/set_pieces/room_script.h"
#include "meta/pickups/key_pickup.h"
#include "support/in_level_test.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {
namespace {

class DoorTest : public InLevelTest {
protected:
    DoorTest()
    {
        // A letter's column is its x, and its row, counted from the north, its negative z: the
        // western door in columns 2 and 3 of row 2 is centred on (2.5, -2). Both keys lie beyond
        // the doors, so the tests hand the hero his own.
        AddFile("levels/two_doors", R"(
            map: |
              #####E#####
              #K.......K#
              ##DD###DD##
              #.........#
              #.........#
              #.........#
              #.........#
              #####S#####
        )");
        Enter("levels/two_doors");
        west = Find("locked_door1")->GetInChildren<DoorScript>();
        east = Find("locked_door2")->GetInChildren<DoorScript>();
    }

    // Moves him without a walk; the frames that follow give doors, triggers and pickups the time
    // to notice him.
    void StandAt(float x, float z)
    {
        Hero().SetPosition({x, 0, z});
        RunFrames(5);
    }

    Ref<DoorScript> west;
    Ref<DoorScript> east;
};

TEST_F(DoorTest, AKeyOpensOneDoorAndWithItThePath)
{
    StandAt(2.5f, -3);
    EXPECT_FALSE(west->Opened());
    const Ref<Object> key = Object::Create("Key");
    GameConnector::PlayerKeyOnChar()->TakeKey(key);
    // The key has had no frame to work in yet, so the way across the door row is still closed.
    EXPECT_FALSE(Navigation::FindPath({5, 0, -5}, {5, 0, -1}).complete);
    RunFor(1);
    EXPECT_TRUE(west->Opened());
    EXPECT_FALSE(key->IsActive());
    EXPECT_TRUE(Navigation::FindPath({5, 0, -5}, {5, 0, -1}).complete);
    StandAt(7.5f, -3);
    // The one key went into the west door, so he comes to this one with nothing.
    EXPECT_FALSE(east->Opened());
}

TEST_F(DoorTest, ASilentKeyOpensEveryDoorButNoneThroughAWall)
{
    AddFile("screen", "{layer: Wall, components: {BoxCollider: {size: [1, 2, 0.1]}}}");
    // The wall is 1 wide, from x 7 to 8, and stands at z -2.8, between the hero at -3.5 and the
    // door row at -2. From x 8.8 he is past its edge.
    Spawn<Transform>("screen", {7.5f, 0, -2.8f});
    GameConnector::PlayerKeyOnChar()->TakeKeySilent();
    StandAt(7.5f, -3.5f);
    EXPECT_FALSE(east->Opened());
    StandAt(8.8f, -3);
    StandAt(2.5f, -3);
    EXPECT_TRUE(east->Opened() && west->Opened());
}

TEST_F(DoorTest, AGuardsKeyIsLeftLyingForAHeroWhoHoldsOne)
{
    const Ref<KeyOnCharacter> carrier = GameConnector::PlayerKeyOnChar();
    const Ref<Object> held = Object::Create("Held");
    carrier->TakeKey(held);
    // The map has keys of its own, so the pickups are counted beforehand and only the difference
    // matters.
    const long lying = Scenes::FindAll<KeyPickup>().Count();
    const Ref<EnemyFSM> guard = Spawn<EnemyFSM>("enemies/key_carrier", {5, 0, -5});
    RunFrames();
    // Fetched while the guard is alive, so that his key can be followed through his death.
    const Ref<Transform> worn = guard->GetTransform().Find("Key");
    guard->GetDamageable()->Hit(100, kForward, {});
    RunFrames();
    EXPECT_FALSE(worn->GetObject().IsActive());
    EXPECT_FALSE(worn->IsUnder(Hero()));
    // An assertion that stops the test, because the next line takes the last element of the same
    // search.
    ASSERT_EQ(Scenes::FindAll<KeyPickup>().Count(), lying + 1);
    EXPECT_LT(Distance(WithY(PositionOf(Scenes::FindAll<KeyPickup>().back()), 0), {5, 0, -5}), 0.1f);

    // Once his own is spent he can take it.
    StandAt(2.5f, -3);
    ASSERT_TRUE(west->Opened());
    EXPECT_FALSE(carrier->HasKey());
    StandAt(5, -5);
    EXPECT_TRUE(carrier->HoldsKeyObject());
}

TEST_F(DoorTest, ASilentKeyNeedsNoGuardsKey)
{
    const Ref<KeyOnCharacter> carrier = GameConnector::PlayerKeyOnChar();
    carrier->TakeKeySilent();
    const long lying = Scenes::FindAll<KeyPickup>().Count();
    const Ref<EnemyFSM> guard = Spawn<EnemyFSM>("enemies/key_carrier", {5, 0, -5});
    RunFrames();
    guard->GetDamageable()->Hit(100, kForward, {});
    RunFrames();
    EXPECT_FALSE(guard->GetTransform().Find("Key")->GetObject().IsActive());
    // The silent key counts as holding one, yet unlike a hero with a key object he leaves no
    // pickup behind by the kill.
    EXPECT_EQ(Scenes::FindAll<KeyPickup>().Count(), lying);
    StandAt(2.5f, -3);
    StandAt(7.5f, -3);
    EXPECT_TRUE(west->Opened() && east->Opened()) << "the silent key is never used up";
}

TEST_F(DoorTest, TheGlintCrossesTheLockPieceByPiece)
{
    // The glint is drawn by a piece's second material, hence index 1.
    const auto shift = [](std::string_view piece) { return Find<Renderer>(piece)->GetMaterial(1)->GetFloat("_Shift"); };
    EXPECT_EQ(shift("Shackle"), 0);
    // Entering the level has already used up some time, so the clock's reading is taken off the
    // target of 2.64 + 0.165 = 2.805 seconds.
    RunFor(2.64f + 0.165f - static_cast<float>(Time::Now()));  // to the middle of the second sweep
    EXPECT_NEAR(shift("Shackle"), 1.5f, 0.2f);
    // This piece is about 2 behind the shackle at the same moment, so the sweep reaches it later.
    EXPECT_NEAR(shift("LockRight"), -0.5f, 0.2f);
}

TEST_F(DoorTest, ATriggerCallsWhatIsBoundToIt)
{
    AddFile("zone", R"(
        layer: Zones
        components:
          BoxCollider: {trigger: true}
          TriggerAction:
            onEnter: {on: ./Lamp, call: Transform.SetActive, with: true}
            onExit: {on: ./Lamp, call: Transform.SetActive, with: false}
        children: {Lamp: {active: false}}
    )");
    // Reached by its place among the children, as the lamp starts out inactive.
    const Object& lamp = Spawn<Transform>("zone", {6, 0.5f, -5})->Child(0).GetObject();
    StandAt(6, -5);
    EXPECT_TRUE(lamp.IsActive());
    StandAt(8, -5);
    EXPECT_FALSE(lamp.IsActive());
}

TEST_F(DoorTest, ADoorWithoutAKeyIsAContentError)
{
    // One door and no K anywhere: 1 door against 0 keys is enough for the error.
    AddFile("keyless", R"(
        map: |
          ###E###
          #.....#
          ##DD###
          #.....#
          ###S###
    )");
    Scenes::Load("keyless");
    RunFrames();
    EXPECT_THAT(TakeContentErrors(), testing::ElementsAre(testing::HasSubstr("more locked doors than keys")));
}

TEST(RoomScriptTest, NumbersItsCellsFromTheSouthWest)
{
    // The points mirror each other through cell 8 in the middle: 1 with 15, and 4 with 12. A cell
    // of -1 gives the middle too.
    for (const auto& [cell, point] : std::initializer_list<std::pair<int, Vec2>>{
             {1, {-0.5f, -1}}, {4, {-1, -0.5f}}, {8, {0, 0}}, {12, {1, 0.5f}}, {15, {0.5f, 1}}, {-1, {0, 0}}}) {
        EXPECT_EQ(RoomScript::GetPoint(cell), point) << cell;
    }
}

}  // namespace
}  // namespace nightjar
