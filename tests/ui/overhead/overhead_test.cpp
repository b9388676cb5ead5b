/*
 * Checks what floats above the hero: the health bar with its trailing strip, and the short texts.
 * The fixture enters a level with a hero, and the tests change health or set texts, let frames
 * pass and read the fill, colour and position of the strips.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/world_text.h"
#include "player/hero_test.h"
#include "ui/overhead/health_bar_ui.h"
#include "ui/overhead/overhead_text.h"

namespace nightjar {
namespace {

class OverheadTest : public HeroTest {
protected:
    void SetUp() override { Enter(); }

    static Ref<SpriteRenderer> Strip(const std::string& name) { return Find<SpriteRenderer>("HealthBar/" + name); }
    static float Fill(const std::string& name) { return Strip(name)->GetMaterial()->GetFloat("_Fill"); }
    // Gives the world x of a strip's left end, so strips of different length can be compared where
    // they should meet.
    static float LeftEnd(const std::string& name) { return Strip(name)->GetTransform().PointToWorld(kLeft).x; }
};

TEST_F(OverheadTest, TheTrailSlidesAfterALossAndJumpsWithAGain)
{
    const Ref<HealthBarUI> bar = Find<HealthBarUI>("Hero/HealthBar");
    // With the hero turned away, the left ends below agree only if the bar does not suffer from
    // his rotation.
    Hero().GetTransform().SetEuler({0, 120, 0});
    bar->UpdateHealth(0.5f, 0);
    RunFrames(5);
    // On its way from 1 to 0.5 the trail has lost about 0.21 after five frames.
    EXPECT_NEAR(Fill("HealthTrail"), 0.79f, 0.01f);
    EXPECT_NEAR(LeftEnd("Health"), LeftEnd("Back"), 1e-4f);
    EXPECT_NEAR(LeftEnd("HealthTrail"), LeftEnd("Back"), 1e-4f);

    RunFrames(30);
    EXPECT_EQ(Fill("HealthTrail"), 0.5f);
    bar->UpdateHealth(0.7f, 0);
    RunFrames();
    EXPECT_EQ(Fill("HealthTrail"), 0.7f);
}

TEST_F(OverheadTest, TheBarFadesAfterAHitUnlessHeIsNearlyDead)
{
    Hit(1);
    RunFor(1);
    EXPECT_EQ(Strip("Back")->GetColor().a, 1);
    RunFor(4);
    // Two alphas that cannot be negative add up to 0 only when both are 0. The product further
    // down is 1 only when both strips are opaque.
    EXPECT_EQ(Strip("Back")->GetColor().a + Strip("Health")->GetMaterial()->GetColor().a, 0);

    while (Stats().Health() >= 3) {
        Hit(1);
        RunFor(0.4f);
    }
    RunFor(5);
    EXPECT_EQ(Strip("Back")->GetColor().a * Strip("Health")->GetMaterial()->GetColor().a, 1);
}

TEST_F(OverheadTest, ATextYieldsOnlyToOneAsImportantOrToTime)
{
    const Ref<OverheadText> overhead = Find<OverheadText>("Hero/OverheadText");
    const Ref<WorldText> words = Find<WorldText>("Holder/Text");
    overhead->SetText(5, "3", Color::White, 1);
    // An equal importance of 5 replaces the text, while the 1 that follows is turned away.
    overhead->SetText(5, "2", Color::White, 1);
    overhead->SetText(1, "+10", Color::White, 1);
    EXPECT_EQ(words->GetText(), "2");

    PlayFor(0.9f);
    EXPECT_THAT(words->Alpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    PlayFor(0.2f);
    EXPECT_FALSE(words->GetObject().IsActive());
    // The same unimportant text is accepted now, because the one that outranked it has run out.
    overhead->SetText(1, "+10", Color::White, 1);
    EXPECT_EQ(words->GetText(), "+10");
    EXPECT_TRUE(words->GetObject().IsActive());
}

}  // namespace
}  // namespace nightjar
