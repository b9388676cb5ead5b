/*
 * Applies colour palettes to materials, variables, particles, render settings and lights, and
 * reads the results back from those targets. Two palette formats are covered: one keeps a list of
 * values per kind, the other a single list of typed values beside constants. Both can also capture
 * the current state of the game into themselves. The swapper test deals with lights in two scenes
 * loaded side by side. The fixture collects logged errors, so a test can tell a skipped value from
 * a silent one.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "foundation/logging/dlog.h"
#include "services/palettes/color_schemes/color_scheme.h"
#include "services/palettes/library/color_scheme_so.h"
#include "services/palettes/scheme_swapper.h"
#include "support/game_test.h"
#include "support/math_matchers.h"

namespace nightjar {
namespace {

using ColorSchemes::ColorScheme;

class PalettesTest : public GameTest {
protected:
    PalettesTest()
    {
        Log::EventWritten().Add(this, [this](const LogEntry& entry) {
            if (entry.severity == Severity::Error) {
                errors.push_back(entry.text);
            }
        });
        // Paint starts with GLOW so that a palette has a keyword to remove. Source differs from
        // Plain in both shader and colour, which shows whether a whole material was copied.
        AddFile("test/targets", R"(
            assets:
              Paint: {extends: materials/toon, keywords: [GLOW]}
              Plain: {extends: materials/toon}
              Source: {extends: materials/unlit, colors: {_Color: "#0f0"}}
              Sun: {class: FloatVariable})");
        // The spark's connector lists just the object itself, so index 0 is its single valid
        // entry.
        AddFile("test/spark", "components: {ParticleSystem: , RefConnector: {sceneObjs: [.]}}");
        paint = Content::Load<Material>("test/targets/Paint");
    }

    Ref<Material> paint;
    std::vector<std::string> errors;
};

TEST_F(PalettesTest, EachElementTakesTheNextValueOfItsKindAndCaptureIsTheMirror)
{
    // Pattern elements draw from the list of their own kind in turn. For Paint, _Color takes the
    // first colour, red, _Rim takes the first float, 0.5, and _AddColor takes the second colour,
    // blue. The material and the float between them do not advance the colours.
    AddFile("test/palette", R"(
        class: ColorSchemeSO
        elements:
          - pattern:
              targetType: Material
              elements:
                - {shaderPropertyName: _Color}
                - {materialDataType: MaterialData}
                - {shaderPropertyName: _Rim, materialDataType: FloatData}
                - {shaderPropertyName: _AddColor}
            elements:
              - {tarMat: test/targets/Paint, colorData: ["#f00", "#00f"], floatData: [0.5], materialData: [null]}
              - {tarMat: test/targets/Plain, colorData: ["#f00", "#00f"], floatData: [0.5], materialData: [test/targets/Source]}
          - pattern: {targetType: FloatVariable, elements: [{}]}
            elements: [{tarFloat: test/targets/Sun, floatData: [3]}]
          - pattern:
              targetType: Template_RefConnector
              elements: [{elementType: ComponentData, applyToElement: 4}, {elementType: ComponentData}]
            elements: [{tarObject: test/spark, colorData: ["#f00", "#0f0"]}]
          # A variable's pattern writes only into its variable, and without one nowhere.
          - pattern: {targetType: ColorVariable, elements: [{elementType: ComponentData}]}
            elements: [{tarObject: test/spark, colorData: ["#00f"]}])");
    const Ref<ColorSchemeSO> palette = Content::Load<ColorSchemeSO>("test/palette");

    // The switch is shared, so it is turned on just for the one call whose error is expected.
    DLog::writing = true;
    palette->SetSchemeToGame();
    DLog::writing = false;
    EXPECT_EQ(paint->GetColor(), Color::Red);
    EXPECT_EQ(paint->GetFloat("_Rim"), 0.5f);
    EXPECT_EQ(paint->GetColor("_AddColor"), Color::Blue) << "the missing whole material is only skipped";
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("no material to copy into Paint")));
    const Ref<Material> plain = Content::Load<Material>("test/targets/Plain");
    // Plain is painted red first, then replaced by the green Source, then given its _Rim. Applying
    // the elements in another order would leave red or lose the 0.5.
    EXPECT_EQ(plain->GetShader(), Content::Load<Material>("test/targets/Source")->GetShader());
    EXPECT_EQ(plain->GetColor(), Color::Green) << "the copy comes after the colour before it";
    EXPECT_EQ(plain->GetFloat("_Rim"), 0.5f) << "and before the values after it";
    EXPECT_EQ(Content::Load<FloatVariable>("test/targets/Sun")->Value(), 3);
    // The first element points at entry 4, which the connector does not have, but it still uses up
    // the red. The second therefore gets green. The blue from the variable's pattern must not
    // arrive here.
    EXPECT_EQ(Content::Load<ParticleSystem>("test/spark")->StartColor(), Color::Green);

    // Yellow is captured into the palette, so applying it later brings back yellow instead of the
    // blue from the file. The black in between proves that the second apply really writes.
    paint->SetColor("_AddColor", Color::Yellow);
    palette->GetSchemeFromGame();
    paint->SetColor("_AddColor", Color::Black);
    palette->SetSchemeToGame();
    EXPECT_EQ(paint->GetColor("_AddColor"), Color::Yellow);
}

TEST_F(PalettesTest, AnExtraPaletteMixesConstantsWithItsOwnValues)
{
    // A constant element brings its own value and takes none from the data list. The list
    // therefore starts with the Bool for GLOW, followed by the Float for _Rim. The second group
    // names no target, as render settings need none.
    AddFile("test/extra", R"(
        class: ColorScheme
        elements:
          - target: {type: Material, targetMaterial: test/targets/Paint}
            patterns:
              - pattern:
                  targetTypeRestriction: Material
                  currentType: MaterialChange
                  elements:
                    - {matChangeSerialization: {shaderPropertyName: _Color}, isConstant: true, dataConst: {type: Color, colorData: "#f00"}}
                    - {matChangeSerialization: {shaderPropertyName: GLOW, materialDataType: KeywordSet}}
                    - {matChangeSerialization: {shaderPropertyName: _Rim, materialDataType: FloatData}}
                data: [{type: Bool, boolData: false}, {type: Float, floatData: 0.25}]
          - patterns:
              - pattern: {targetTypeRestriction: None, currentType: RenderSettings, elements: [{renderSettingsSerialization: FogEnd}]}
                data: [{type: Float, floatData: 12}])");
    const Ref<ColorScheme> extra = Content::Load<ColorScheme>("test/extra");

    extra->ApplyPublic();
    EXPECT_EQ(paint->GetColor(), Color::Red);
    EXPECT_FALSE(paint->HasKeyword("GLOW"));
    EXPECT_EQ(paint->GetFloat("_Rim"), 0.25f);
    EXPECT_EQ(RenderSettings::Current().fogEnd, 12);

    paint->SetFloat("_Rim", 0.75f);
    // With the flag set, validating reads the game's values into the palette and clears the flag
    // again, so it acts once.
    extra->autoUpdate = true;
    // The emptied list has to be filled to two entries again. Index 1 is _Rim, since the constant
    // _Color has no place in the list.
    extra->elements[0].patterns[0].data.clear();
    extra->Validate();
    EXPECT_FALSE(extra->autoUpdate);
    EXPECT_EQ(extra->elements[0].patterns[0].data[1].floatData, 0.75f);
}

TEST_F(PalettesTest, TheSwapperTurnsTheFirstLightOfTheLevelAndKeepsIt)
{
    // Both lights start inactive, so the level has no light to offer at first.
    LoadObjects(R"(
        Camera: {components: {Camera: {main: true}}}
        Sun: {active: false, components: {Light: {}}}
        Lamp: {active: false, components: {Light: {}}})");
    AddFile("test/core", R"(
        objects:
          Flow: {components: {SchemeSwapper: {angX: 10, angY: 20, angZ: 30, intensity: 0.5, camColor: "#f00"}}}
          ScreenLight: {components: {Light: {}}})");
    // Loaded additively, the swapper sits in a different scene from the level's lights and camera,
    // next to a light of its own.
    Scenes::Load("test/core", LoadMode::Additive);
    RunFrames();
    SchemeSwapper& swapper = *Find<SchemeSwapper>("Flow");
    const Ref<Light> screens = Find<Light>("ScreenLight");

    swapper.SetScheme(nullptr, nullptr);
    EXPECT_FALSE(swapper.MyLight()) << "its own scene's light is the screens'";
    // An intensity still at 1, not the swapper's 0.5, shows that the light in its own scene was
    // left alone.
    EXPECT_EQ(screens->intensity, 1);
    EXPECT_EQ(Find<Camera>("Camera")->background, Color::Red) << "the camera is coloured without a light too";

    Find("Sun")->SetActive(true);
    swapper.SetScheme();
    ASSERT_EQ(swapper.MyLight(), Find<Light>("Sun"));
    EXPECT_EQ(swapper.MyLight()->intensity, 0.5f);
    EXPECT_THAT(Find("Sun")->GetTransform().Rotation(), IsTurnedLike(FromEuler(Vec3(10, 20, 30))));

    // Now Lamp is the only active light of the level. A fresh search would pick it, so keeping Sun
    // shows that the first find is remembered even while it is inactive.
    Find("Sun")->SetActive(false);
    Find("Lamp")->SetActive(true);
    swapper.SetScheme();
    EXPECT_EQ(swapper.MyLight(), Find<Light>("Sun")) << "the light found first stays";
    EXPECT_EQ(Find<Light>("Lamp")->intensity, 1);
}

TEST_F(PalettesTest, ValuesThatDoNotFitTheirPatternAreAContentError)
{
    // The pattern asks for one fog value, but the row holds only a colour. The mismatch is
    // reported on loading, before the palette is ever applied.
    AddFile("test/short", R"(
        class: ColorSchemeSO
        elements: [{pattern: {targetType: RenderSettings, elements: [{renderSettingsType: FogStart}]}, elements: [{colorData: ["#fff"]}]}])");
    Content::Load<ColorSchemeSO>("test/short");
    EXPECT_THAT(TakeContentErrors(), testing::ElementsAre(testing::HasSubstr("one value for each")));
}

}  // namespace

}  // namespace nightjar
