/*
 * Checks how the hero is drawn: the tint that damage puts on his materials, the switching of his
 * renderers and their shadows, and the glow band that passes over his body. Each test enters a
 * level, brings the effect on through his stats, the visual disabler or a spawned effect, and
 * reads the renderer or material back, after some run time where the effect is timed.
 */
#include "player/hero_test.h"
#include "player/visuals/armor_glow_script.h"
#include "player/visuals/character_visual_disabler.h"

namespace nightjar {
namespace {

using PlayerVisualsTest = HeroTest;

TEST_F(PlayerVisualsTest, ADirectHitFlashesAndLowHealthPulsesUntilHeIsHealed)
{
    Enter();
    Stats().GetHitIndirect(0.5f);
    EXPECT_EQ(Tint().a, 0);
    Hit(0.5f);
    EXPECT_EQ(Tint(), Color::White);
    EXPECT_EQ(Content::Load<Material>("materials/hero")->GetColor("_AddColor").a, 0) << "the shared material";
    RunFor(0.3f);
    EXPECT_EQ(Tint().a, 0);

    // Stored before Enter, so that he starts the level already low on health.
    Preferences::SetFloat("G_Health", 1);
    Enter();
    const float before = Tint().a;
    RunFor(0.25f);
    EXPECT_GT(before, 0);
    EXPECT_NE(Tint().a, before);
    Stats().AddHealthArmor(Stats().HealthMax(), 0);
    EXPECT_EQ(Tint().a, 0);
}

TEST_F(PlayerVisualsTest, AGapAmongHisRenderersIsSkipped)
{
    // The null comes first in the list, so the hat is reached only if the loop goes on past the
    // gap.
    AddFile("levels/hatted", R"(
        map: |
          ##E##
          #...#
          ##S##
        objects:
          Hero:
            components: {PlayerSkinHost: {additionalRenderers: [null, ./Hat]}}
            children: {Hat: {components: {MeshRenderer: {mesh: models/weapons/knife, material: materials/outlined}}}}
    )");
    Arrive("levels/hatted");
    const Ref<Renderer> hat = Find<Renderer>("Hero/Hat");
    Hit(1);
    EXPECT_EQ(hat->GetMaterial()->GetColor("_AddColor"), Color::White);

    GameConnector::PlayerVisualDisabler()->HideRenderers();
    EXPECT_FALSE(hat->IsEnabled() || Body()->IsEnabled());
    GameConnector::PlayerVisualDisabler()->ShowRenderers();
    GameConnector::PlayerVisualDisabler()->DisableShadows();
    EXPECT_TRUE(hat->IsEnabled() && Body()->IsEnabled());
    EXPECT_FALSE(hat->CastsShadows() || Body()->CastsShadows());
}

TEST_F(PlayerVisualsTest, TheArmourGlowSweepsOverHimAndParks)
{
    Enter();
    const Ref<Object> original = Content::Load<Object>("effects/armor_glow");
    const Ref<ArmorGlowScript> glow = Instantiate(original, {.parent = Hero().GetTransform()})->Get<ArmorGlowScript>();
    glow->Activate();
    PlayFor(0.25f);
    // Activation leaves the band last among the body's materials. Holding it here lets it be read
    // after the glow itself is gone.
    const Ref<Material> band = Body()->Materials().back();
    EXPECT_NEAR(band->GetFloat("_Shift"), 0.5f, 0.05f);
    EXPECT_LT(Distance(Vec3(band->GetVector("_Position")), HeroPosition()), 0.01f);

    PlayFor(0.3f);
    EXPECT_FALSE(glow);
    EXPECT_GT(band->GetVector("_Position").y, 1000);
}

}  // namespace
}  // namespace nightjar
