#include "engine/particles/particle_system.h"
#include "engine/render/render_settings.h"
#include "services/palettes/color_schemes/color_scheme.h"
#include "services/palettes/library/color_scheme_so.h"
#include "support/game_test.h"

namespace nightjar {
namespace {

using ColorSchemes::ColorScheme;

class PalettesTest : public GameTest {
protected:
    PalettesTest()
    {
        AddFile("test/targets", R"(
            assets:
              Paint: {extends: materials/toon, keywords: [GLOW]}
              Sun: {class: FloatVariable})");
        AddFile("test/spark", "components: {ParticleSystem: , RefConnector: {sceneObjs: [.]}}");
        paint = Content::Load<Material>("test/targets/Paint");
    }

    Ref<Material> paint;
};

TEST_F(PalettesTest, EachElementTakesTheNextValueOfItsKindAndCaptureIsTheMirror)
{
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
          - pattern: {targetType: FloatVariable, elements: [{}]}
            elements: [{tarFloat: test/targets/Sun, floatData: [3]}]
          - pattern:
              targetType: Template_RefConnector
              elements: [{elementType: ComponentData, applyToElement: 4}, {elementType: ComponentData}]
            elements: [{tarObject: test/spark, colorData: ["#f00", "#0f0"]}])");
    const Ref<ColorSchemeSO> palette = Content::Load<ColorSchemeSO>("test/palette");

    palette->SetSchemeToGame();
    EXPECT_EQ(paint->GetColor(), Color::Red);
    EXPECT_EQ(paint->GetFloat("_Rim"), 0.5f);
    EXPECT_EQ(paint->GetColor("_AddColor"), Color::Blue) << "the missing whole material is only skipped";
    EXPECT_EQ(Content::Load<FloatVariable>("test/targets/Sun")->Value(), 3);
    EXPECT_EQ(Content::Load<ParticleSystem>("test/spark")->StartColor(), Color::Green);

    paint->SetColor("_AddColor", Color::Yellow);
    palette->GetSchemeFromGame();
    paint->SetColor("_AddColor", Color::Black);
    palette->SetSchemeToGame();
    EXPECT_EQ(paint->GetColor("_AddColor"), Color::Yellow);
}

TEST_F(PalettesTest, AnExtraPaletteMixesConstantsWithItsOwnValues)
{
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
    extra->autoUpdate = true;
    extra->elements[0].patterns[0].data.clear();
    extra->Validate();
    EXPECT_FALSE(extra->autoUpdate);
    EXPECT_EQ(extra->elements[0].patterns[0].data[1].floatData, 0.75f);
}

TEST_F(PalettesTest, ValuesThatDoNotFitTheirPatternAreAContentError)
{
    AddFile("test/short", R"(
        class: ColorSchemeSO
        elements: [{pattern: {targetType: RenderSettings, elements: [{renderSettingsType: FogStart}]}, elements: [{colorData: ["#fff"]}]}])");
    Content::Load<ColorSchemeSO>("test/short");
    EXPECT_THAT(TakeContentErrors(), testing::ElementsAre(testing::HasSubstr("one value for each")));
}

}  // namespace

}  // namespace nightjar
