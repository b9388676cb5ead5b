/*
 * Hits a body through its two damage calls and reads the result back from its health, its events
 * and the sprites of its pips. CountEvents has to follow the load, because it subscribes to the
 * body that the load has just found. Damage takes effect within the call, so most checks come
 * without a frame in between; only the fading of the pips needs time to run.
 */
#include "engine/render/sprite_renderer.h"
#include "units/body/body_test.h"

namespace nightjar {

namespace {

class DamageableTest : public BodyTest {
protected:
    void LoadWithThreePips()
    {
        const std::string sprites = "full: enemies/parts/signs/PipFull, empty: enemies/parts/signs/PipEmpty";
        Load(fmt::format(R"(
  components: {{Damageable: {{health: 3, healthPoints: [{{bar: ./P0, {0}}}, {{bar: ./P1, {0}}}, {{bar: ./P2, {0}}}]}}}},
  children: {{P0: {{use: {1}}}, P1: {{use: {1}}}, P2: {{use: {1}}}}})",
                         sprites, "enemies/parts/pip"));
    }

    static std::string Pips()
    {
        std::string row;
        for (const char* name : {"P0", "P1", "P2"}) {
            row += Find<SpriteRenderer>(name)->GetSprite()->Name() == "PipFull" ? '#' : '-';
        }
        return row;
    }

    void CountEvents()
    {
        body->EventDamage.Add(this, [this] { ++wounds; });
        body->EventDeath.Add(this, [this] { ++deaths; });
    }

    int wounds = 0;
    int deaths = 0;
};

TEST_F(DamageableTest, PipsShowTheWholeHealthThatIsLeft)
{
    // Health starts at 3 and a pip is lit only for a whole point: 0.5 leaves 2.5 and two pips, 2.5
    // leaves 0.5 and none, though the body still lives. Negative damage leaves the row full.
    const std::pair<float, const char*> cases[]{{0, "###"}, {0.5f, "##-"}, {1, "##-"},
                                                {2, "#--"}, {2.5f, "---"}, {-4, "###"}};
    for (const auto& [damage, pips] : cases) {
        LoadWithThreePips();
        body->Hit(damage, kForward, {});
        EXPECT_EQ(Pips(), pips) << damage;
        EXPECT_FALSE(body->Died());
    }
}

TEST_F(DamageableTest, ItDiesOnceAtZeroAndItsPipsFade)
{
    LoadWithThreePips();
    CountEvents();
    // Of five hits on three points, the first two count as wounds and the third as the death; the
    // last two raise nothing and leave the health at 0.
    for (int hit = 0; hit < 5; ++hit) {
        body->Hit(1, kForward, {});
    }
    RunFor(0.35f);

    EXPECT_EQ(wounds, 2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(body->Health(), 0);
    EXPECT_EQ(body->HealthMax(), 3);
    EXPECT_EQ(Pips(), "---");
    EXPECT_EQ(Find<SpriteRenderer>("P2")->GetColor().a, 0);
}

TEST_F(DamageableTest, AShieldRefusesHitsFromTheFrontUnlessTheyAreGuaranteed)
{
    Load("rotation: [0, 90, 0], components: {Damageable: {health: 3}, NoHitToShield: {immunityAngleSpan: 120}}");
    CountEvents();
    // The steep y must not count: the shield compares headings alone. It faces 90 and covers 60
    // degrees to either side, so 145 is refused and 155 goes through.
    const auto from = [](float yaw) { return AngleAxis(yaw, kUp) * Vec3(0, 5, 1); };

    body->Hit(1, from(90), {});
    body->Hit(1, from(145), {});
    EXPECT_EQ(body->Health(), 3);
    EXPECT_EQ(wounds, 0);

    body->Hit(1, from(155), {});
    body->DoDamage(1, from(90), {}, true);
    EXPECT_EQ(body->Health(), 1);
}

TEST_F(DamageableTest, PipsThatDoNotMatchTheHealthAreAContentError)
{
    Load(R"(components: {Damageable: {health: 2, healthPoints: [{bar: ./Overhead/Mark, full: kit/icons/Coin,
            empty: kit/icons/Coin}]}})");
    EXPECT_THAT(TakeContentErrors(), testing::ElementsAre(testing::HasSubstr("one pip a point")));
}

}  // namespace

}  // namespace nightjar
