#include "engine/prefs/preferences.h"
#include "foundation/collections/cyclic_collection.h"
#include "foundation/framework_extensions.h"
#include "foundation/helper.h"
#include "foundation/logging/dlog.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace nightjar {
namespace {

namespace Extensions = FrameworkExtensions;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

using Helpers = EngineTest;

struct Prize : IRandom {
    explicit Prize(float chance) : chance(chance) {}
    float ReturnChance() const override { return chance; }

    float chance;
};

class WakeWitness : public Component {
public:
    int number = 0;
    // The -1 differs from the default of number, so a component that never woke can be told from
    // one that woke unprepared.
    int numberAtWake = -1;

private:
    void OnWake() override { numberAtWake = number; }
};
NIGHTJAR_CLASS(WakeWitness);

class Rota : public Asset {
public:
    CyclicCollection<int> order;

    // The name given here is the key under which the content files of the test set the collection.
    static void Describe(Type<Rota>& type) { type.Field("order", &Rota::order); }
};
NIGHTJAR_CLASS(Rota);

TEST(Geometry, AConeHoldsItsRimAndApexButNotItsSides)
{
    // Height plays no part, neither in the point nor in the direction. A distance of exactly 5 is
    // inside, but an angle of exactly half the opening is outside: at 180 degrees the point
    // straight to the side fails. The last point lies about 42 degrees off the axis, within the 45
    // allowed.
    EXPECT_TRUE(Helper::InConeXZ({0, 9, 5}, 5, 90, kForward));
    EXPECT_TRUE(Helper::InConeXZ({0, 3, 0}, 5, 90, kForward));
    EXPECT_FALSE(Helper::InConeXZ({0, 0, 5.01f}, 5, 90, kForward));
    EXPECT_FALSE(Helper::InConeXZ({1, 0, 0}, 5, 180, kForward));
    EXPECT_TRUE(Helper::InConeXZ({1, 0, 1.1f}, 5, 90, {0, -4, 1}));
}

TEST(Geometry, AnglesWrapAndTurnTheShortWay)
{
    // The helpers change their argument in place, so this works on a copy and returns it.
    const auto wrapped = [](auto wrap, float angle) {
        wrap(angle);
        return angle;
    };
    EXPECT_EQ(wrapped(Extensions::To360Deg, -30), 330);
    EXPECT_EQ(wrapped(Extensions::To360Deg, 725), 5);
    // Full turns come out as 360 rather than 0, and below -180 becomes 180, so that range holds
    // its upper end only.
    EXPECT_EQ(wrapped(Extensions::To360Deg, 720), 360);
    EXPECT_EQ(wrapped(Extensions::To180Deg, 190), -170);
    EXPECT_EQ(wrapped(Extensions::To180Deg, -180), 180);
    // From 10 to 350 the short way is 20 backwards, and a step of 15 leads to -5. The result is
    // not wrapped to 345.
    EXPECT_EQ(wrapped([](float& angle) { Helper::RotToTar(angle, 350, 15); }, 10), -5);

    EXPECT_TRUE(Approximately(Helper::RotateVector({2, 1}, 90), Vec2(-1, 2)));
    EXPECT_NEAR(Helper::WaveSin(0.5f, 10, 2, 1), 12, 1e-5f);
}

TEST(SmallValues, KeepTheirOddEdges)
{
    // With the bounds the wrong way round, the upper one wins.
    EXPECT_EQ(Extensions::Clamp(5, 10, 0), 0);
    EXPECT_EQ(Extensions::Fraction(-1.25f), -0.25f);
    // Half of 255 is 127.5, which is cut to 127, or 7F, not rounded up.
    EXPECT_EQ(Extensions::ToHex({1, 0.5f, 0, 1}), "FF7F00FF");
    EXPECT_EQ(Extensions::SetLength(Vec3(), 3), Vec3());
    // The conversion drops the height of 5, so raising y by 1 starts from 0.
    EXPECT_EQ(IncY(Vector2z(Vec3(1, 5, 2)).ToVec3(), 1), Vec3(1, 1, 2));
    EXPECT_EQ(Vector2z(1, -3).ToString(), "(1.0, -3.0)");
    EXPECT_TRUE(std::isnan(Vector2z::zero.normalized().x));
    EXPECT_EQ(Helper::DictionaryToString(std::map<std::string, int>{{"a", 1}}), "{a : 1, ");
}

TEST(ListCopies, InsertAfterTheIndexAndFillGaps)
{
    EXPECT_THAT(Extensions::AddAt(List<int>{1, 2}, 9, 0), ElementsAre(1, 9, 2));
    // An index past the end adds the default value, not the 9.
    EXPECT_THAT(Extensions::AddAt(List<int>{1, 2}, 9, 5), ElementsAre(1, 2, 0));

    Tracked thing;
    List<Ref<Tracked>> slots{thing, nullptr};
    // Looking for null finds nothing, although the second slot is null.
    EXPECT_EQ(Extensions::IndexOf(slots, nullptr), -1);
    EXPECT_EQ(Extensions::AddOrPopulate(slots, thing).Count(), 2);
    // The first call filled the null slot. Now no slot is free, so the list grows by ten, from 2
    // to 12.
    EXPECT_EQ(Extensions::AddOrPopulate(slots, thing).Count(), 12);
}

TEST_F(Helpers, WeightedPicksFollowTheirWeights)
{
    const List<Prize> prizes{Prize(0), Prize(1), Prize(3)};
    std::array<int, 3> picked{};
    int total = 0;
    for (int i = 0; i < 4000; ++i) {
        // The pick is a pointer into the list, so subtracting the start gives its index.
        ++picked.at(Extensions::GetRandom(prizes) - prizes.data());
        // 10 * 1.225 is 12.25, which comes out as 12 or, one time in four, as 13. The mean of
        // 12.25 over 4000 rounds gives 49000.
        total += Helper::GetIntMultiplied(10, 1.225f);
    }
    EXPECT_EQ(picked[0], 0);
    EXPECT_NEAR(picked[2], 3000, 120);
    EXPECT_NEAR(total, 49000, 120);

    // If no weight is above zero, the first element is picked. An empty list gives null here,
    // while the unweighted pick throws.
    const List<Prize> worthless{Prize(0), Prize(0)};
    EXPECT_EQ(Extensions::GetRandom(worthless), &worthless[0]);
    EXPECT_FALSE(Extensions::GetRandom(List<Prize>()));
    EXPECT_THROW(Extensions::Random(List<int>()), Fault);
    EXPECT_THROW(Extensions::ReturnRandom(List<int>{1}, {1}), Fault);
}

TEST_F(Helpers, ACyclicCollectionShufflesEachLaterPassWithoutRepeats)
{
    const auto walk = [] {
        CyclicCollection<int> cycle({0, 1, 2});
        List<int> met;
        // Ninety values are thirty passes over the three numbers.
        std::generate_n(std::back_inserter(met), 90, [&] { return cycle.GetNext(); });
        return met;
    };
    const List<int> met = walk();
    EXPECT_THAT(std::span(met).first(3), ElementsAre(0, 1, 2));
    for (int start = 3; start < met.Count(); start += 3) {
        EXPECT_THAT(std::span(met).subspan(start, 3), UnorderedElementsAre(0, 1, 2));
    }
    // Passes are shuffled separately, so this also checks that none begins with the number that
    // ended the one before.
    EXPECT_EQ(std::ranges::adjacent_find(met), met.end());

    // The shuffle depends on this stored number: without it the first walk is repeated, and with 7
    // in its place the order changes.
    Preferences::Delete("G_DeviceSeed");
    EXPECT_EQ(walk(), met);
    Preferences::SetInt("G_DeviceSeed", 7);
    EXPECT_NE(walk(), met);

    EXPECT_THROW(CyclicCollection<int>()[0], Fault);
    EXPECT_THROW(CyclicCollection<int>(List<int>{1})[-1], Fault);
}

TEST_F(Helpers, ACyclicCollectionInContentMustBeGivenItsData)
{
    AddFile("test/rota/none", "{class: Rota, order: {seedName: Rota}}");
    AddFile("test/rota/null", "{class: Rota, order: {seedName: Rota, data: null}}");
    AddFile("test/rota/empty", "{class: Rota, order: {seedName: Rota, data: []}}");
    // Leaving the data out counts the same as null. An empty list is data, and loads without an
    // error.
    for (const std::string_view id : {"test/rota/none", "test/rota/null"}) {
        Content::Load<Rota>(id);
        EXPECT_THAT(TakeContentErrors(), Contains(HasSubstr("order: Attempt to initialize the collection with null")))
            << id;
    }
    EXPECT_EQ(Content::Load<Rota>("test/rota/empty")->order.Length(), 0);
    EXPECT_THAT(TakeContentErrors(), testing::IsEmpty());
}

TEST_F(Helpers, SearchesAndWalksGoInContentOrder)
{
    LoadObjects(R"(
        Root:
          children:
            A: {components: {WakeWitness: {}}, children: {A1: {components: {WakeWitness: {enabled: false}}}}}
            B: {active: false, components: {WakeWitness: {}}}
    )");
    std::string names;
    Helper::DoFunctionForAllChilds(*Find<Transform>("Root"),
                                   [&](Transform& node) { names += node.GetObject().Name(); });
    // The walk goes down into A before it reaches B, leaves out Root itself and includes the
    // inactive B. The search by type below skips both the disabled component and the one on the
    // inactive object.
    EXPECT_EQ(names, "AA1B");
    EXPECT_THAT(Helper::Find<WakeWitness>(), ElementsAre(Find<WakeWitness>("A")));

    Extensions::AttachChildrenToParent(*Find<Transform>("A"));
    EXPECT_EQ(Extensions::GetPath(*Extensions::FindDeep(*Find<Transform>("Root"), "A1")), "/Root/A1");
}

TEST_F(Helpers, ACopyCanBePreparedBeforeItWakes)
{
    AddFile("test/witness", "components: {WakeWitness: {}}");
    const Ref<WakeWitness> original = Content::Load<WakeWitness>("test/witness");
    // The function runs after the copy is made but before OnWake, so waking already sees the 4.
    // The original must still be active afterwards.
    const Ref<WakeWitness> copy = Extensions::Instantiate(original, [](WakeWitness& made) { made.number = 4; });
    EXPECT_EQ(copy->numberAtWake, 4);
    EXPECT_TRUE(original->GetObject().IsActiveSelf());
}

TEST_F(Helpers, TheLoggerIsSilentUntilADeveloperAsks)
{
    std::vector<std::string> lines;
    Log::EventWritten().Add(this, [&](const LogEntry& entry) { lines.push_back(entry.text); });
    DLog::Error("unheard");
    // Even errors are dropped while this is off. Switching it on still does not let verbose lines
    // through.
    DLog::writing = true;
    DLog::Log({DLog::Level::Verbose}, "too detailed");
    DLog::Log("{} guards", 3);
    // The switch is static and would otherwise stay on for the tests that follow.
    DLog::writing = false;
    EXPECT_THAT(lines, ElementsAre("3 guards"));
}

}  // namespace
}  // namespace nightjar
