/*
 * Draws small scenes into an offscreen window and checks single pixels, or the counts of draw
 * calls, triangles and meshes. Show loads the objects and then adds a scene with a camera looking
 * straight down and a sun. At finds the pixel of a world point through the main camera and reads
 * it from a new screenshot, while Figures draws a frame and returns its counts. World x therefore
 * runs to the right in the picture and z upwards, and a box's top is seen at y = 0.5.
 */
#include "engine/content/yaml.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "render_test.h"

namespace nightjar {
namespace {

constexpr int kWindowSide = 240;  // pixels; a square window has bars at its sides

MATCHER_P(IsNearColor, expected, "")
{
    *result_listener << arg.ToHex();
    // Allows about 8 of 255 steps, taken over red, green and blue together; alpha does not count.
    return Distance(arg.ToVec3(), expected.ToVec3()) < 0.03f;
}

float Brightness(Color color)
{
    return (color.r + color.g + color.b) / 3;
}

/// Also those that share a file.
std::vector<std::string> AssetsIn(std::string_view folder)
{
    std::vector<std::string> ids;
    for (const std::string& file : Content::IdsIn(folder)) {
        const Node document = ParseYaml(Content::ReadText(file + ".yaml").value(), file, Content::Errors()).value();
        // A file with an assets list gives an id for each entry, made of the file's id and the
        // entry's key; any other file is one asset by itself.
        if (const Node* assets = document.Find("assets")) {
            for (const Node& asset : assets->items) {
                ids.push_back(file + "/" + asset.key);
            }
        } else {
            ids.push_back(file);
        }
    }
    return ids;
}

/// Draws off screen, from ten metres above the origin, over black.
class GraphicsTest : public EngineTest {
protected:
    GraphicsTest()
    {
        // The picture is 240 * 3 / 4 = 180 wide, with a bar of 30 on each side.
        Screen::SetWindowSize(kWindowSide, kWindowSide);
        // Running frames then draws nothing; a picture is made only when a test asks for one.
        graphics.drawsEveryFrame = false;
        // The sun shines downwards at 45 degrees towards +x, so a shadow on the floor reaches as
        // far to the right as its caster is high.
        AddFile("scenes/Above", R"(
            objects:
              Eye:
                position: [0, 10, 0]
                rotation: [90, 0, 0]
                components: {Camera: {main: true, background: "#000"}, Atmosphere: {vignette: 0}}
              Sun: {rotation: [45, 90, 0], components: {Light: {}}})");
        AddFile("box", "components: {MeshRenderer: {mesh: {class: TestBox}}}");
        AddFile("red",
                R"(components: {MeshRenderer: {mesh: {class: TestBox, color: "#f00"}, material: materials/unlit}})");
    }

    void Show(std::string_view objects)
    {
        LoadObjects(objects);
        // Additive, so that the objects loaded just before stay.
        Scenes::Load("Above", LoadMode::Additive);
        RunFrames();
    }

    Color AtPixel(Vec2 pixel)
    {
        // Pixels are counted from the picture's left edge, so the bar's width is added, and x = -1
        // is the last column of the left bar.
        return graphics.Screenshot().At(FloorToInt(pixel.x) + Screen::OffsetX(), FloorToInt(pixel.y)).Unpacked();
    }

    Color At(Vec3 world) { return AtPixel(Vec2(Camera::Main()->WorldToScreen(world))); }

    DrawFigures Figures()
    {
        graphics.DrawFrame();
        return graphics.Figures();
    }

    // Declared before graphics, so that the window exists before graphics is built and until after
    // it is destroyed.
    Window window{{.width = kWindowSide, .height = kWindowSide, .offscreen = true}};
    Graphics graphics;
};

TEST_F(GraphicsTest, ThingsShowWhereTheCameraSaysAtEachQualityBetweenBars)
{
    // Mirroring turns the winding of the triangles round, which would hide the top if it were not
    // allowed for. Hidden sits at the origin, where only the background may show.
    Show(R"(
        Plain: {use: red, position: [2, 0, 3]}
        Mirrored: {use: red, position: [-2, 0, -3], scale: [-1, 1, 1]}
        Hidden: {use: red, layer: UI})");
    Camera::Main()->layers = LayerMask::Of(0);
    Camera::Main()->background = Color::Blue;
    for (const QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
        Quality::SetLevel(level);
        EXPECT_THAT(At({2, 0.5f, 3}), IsNearColor(Color::Red));
        EXPECT_THAT(At({-2, 0.5f, -3}), IsNearColor(Color::Red));
        EXPECT_THAT(At({}), IsNearColor(Color::Blue));
        EXPECT_THAT(AtPixel({0, 5}), IsNearColor(Color::Blue));
        EXPECT_LT(AtPixel({-1, 5}).b, 0.2f);
    }
}

TEST_F(GraphicsTest, EveryMaterialCompiles)
{
    Show("Box: {use: box}");
    // Otherwise the call for the shadow would be counted even if the material itself drew nothing.
    Find<Renderer>("Box")->SetCastsShadows(false);
    for (const std::string& id : AssetsIn("materials")) {
        Find<Renderer>("Box")->SetMaterial(Content::Load<Material>(id));
        EXPECT_GT(Figures().drawCalls, 0) << id;
    }
}

TEST_F(GraphicsTest, ShadowsFallAwayFromTheSunAndAreNeverBlack)
{
    Show(R"(
        Floor: {use: box, static: true, position: [0, -0.5, 0], scale: [20, 1, 20]}
        Pillar: {use: box, static: true, position: [0, 1, 2], scale: [1, 2, 1]}
        Mover: {use: box, position: [0, 1, -2], scale: [1, 2, 1]})");
    for (const QualityLevel level : {QualityLevel::High, QualityLevel::Medium, QualityLevel::Low}) {
        Quality::SetLevel(level);
        // The pillar is 2 high, so its shadow covers the floor from x = 0.5 to 2.5 and includes
        // 1.8; the point at -1.8 is on the sunny side.
        const float sunny = Brightness(At({-1.8f, 0, 2}));
        EXPECT_GT(sunny, 0.85f);
        EXPECT_THAT(Brightness(At({1.8f, 0, 2})), testing::AllOf(testing::Gt(0.5f), testing::Lt(sunny - 0.1f)));
        // Scenery keeps its shadow at each level, but things that move have none at Low.
        EXPECT_EQ(Brightness(At({1.8f, 0, -2})) < sunny - 0.1f, level != QualityLevel::Low);
    }
    // The loop ended at Low, so this asks it of the shadows at that level.
    Find("Pillar")->SetActive(false);
    EXPECT_GT(Brightness(At({1.8f, 0, 2})), 0.85f) << "the kept shadows must follow the scenery";
}

TEST_F(GraphicsTest, AtLowABodyHasABlobUntilItsShadowIsSwitchedOff)
{
    Show(R"(
        Floor: {use: box, static: true, position: [0, -0.5, 0], scale: [20, 1, 20]}
        Body: {scale: [4, 1, 4], components: {SkinnedRenderer: {mesh: {class: TestBox}}}})");
    Quality::SetLevel(QualityLevel::Low);
    // The body ends at x = 2. The sight line to this point passes x = 2.25 * 9.5 / 10 = 2.14 at
    // the height of the body's top, so it is the floor that is seen.
    const float shaded = Brightness(At({2.25f, 0, 0}));
    Find<Renderer>("Body")->SetCastsShadows(false);
    EXPECT_GT(Brightness(At({2.25f, 0, 0})), shaded + 0.02f);
}

TEST_F(GraphicsTest, ASilhouetteShowsThroughSceneryButNotThroughWhatTheBodyCarries)
{
    Show(R"(
        Body:
          scale: [6, 1, 2]
          components:
            MeshRenderer:
              mesh: {class: TestBox, color: "#00f"}
              material: {extends: materials/hero, colors: {_SilhouetteColor: "#0f0"}, floats: {_Glow: 1}}
        Wall: {use: red, static: true, position: [-1.5, 2, 0], scale: [1, 1, 5]}
        Weapon: {use: red, position: [1.5, 2, 0]})");
    // The line from the eye through this point reaches the height of the body's top at x = -1.5 *
    // 9.5 / 7.5 = -1.9, so the body is right behind the wall. At z = 2 it would arrive at 2.53,
    // past the body's edge at 1, and the wall stays red.
    EXPECT_THAT(At({-1.5f, 2.5f, 0}), IsNearColor(Color::Green));
    EXPECT_THAT(At({-1.5f, 2.5f, 2}), IsNearColor(Color::Red));
    // The weapon is not static, so it covers the body without a silhouette.
    EXPECT_THAT(At({1.5f, 2.5f, 0}), IsNearColor(Color::Red));
    EXPECT_THAT(At({0, 0.5f, 0}), IsNearColor(Color::Blue));
    // The silhouette belongs to the shader: with another one, the wall hides the body.
    Find<MeshRenderer>("Body")->OwnMaterial()->SetShader(Shader::Find("Nightjar/Stylized Surface"));
    EXPECT_THAT(At({-1.5f, 2.5f, 0}), IsNearColor(Color::Red));
}

TEST_F(GraphicsTest, SceneryIsBatchedAndCulledAndABatchFollowsItsMembers)
{
    std::string objects;
    for (int i = 0; i < 200; ++i) {
        // Two columns, at x = 0 and x = 2, with 100 rows from z = 0 to 99, of which the camera
        // sees only the nearest.
        objects += fmt::format("B{}: {{use: red, static: true, position: [{}, 0, {}]}}\n", i, i % 2 * 2, i / 2);
    }
    Show(objects);
    Quality::SetLevel(QualityLevel::Low);
    EXPECT_LE(Figures().drawCalls, 3);
    // Room for 30 of the 200 boxes, at 12 triangles each.
    EXPECT_LE(Figures().triangles, 30 * 12);

    EXPECT_THAT(At({2, 0.5f, 0}), IsNearColor(Color::Red));
    // B1 now has a material of its own, and the picture must show it although the box was part of
    // a batch. Gray halves the red of its mesh.
    Find<MeshRenderer>("B1")->OwnMaterial()->SetColor(Color::Gray);
    EXPECT_THAT(At({2, 0.5f, 0}), IsNearColor(Color(0.5f, 0, 0)));
    Destroy(Find("B1"));
    RunFrames();
    EXPECT_THAT(At({2, 0.5f, 0}), IsNearColor(Color::Black));
}

TEST_F(GraphicsTest, SceneryLongerThanAPatchIsDrawnInOneCallAndOnlyWhereItIsInSight)
{
    Show("Long: {use: red, static: true}");
    MeshData boxes;
    constexpr int kBoxes = 200;
    for (int i = 0; i < kBoxes; ++i) {
        // The boxes stand at z = -100 to 99 in one mesh of 2400 triangles.
        boxes.Append(BoxData(), ComposeMatrix(Vec3(0, 0, i - kBoxes / 2), Quat(), Vec3(1)));
    }
    Find<MeshRenderer>("Long")->SetMeshData(std::move(boxes));
    const DrawFigures figures = Figures();
    EXPECT_EQ(figures.drawCalls, 1 + 1) << "the row and its shadow";
    // Less than a quarter of the row, shadow included, so a mesh must be culled in pieces and not
    // as a whole.
    EXPECT_LT(figures.triangles, kBoxes * 12 / 4);
    // White, because the new mesh data replaced the red box.
    EXPECT_THAT(At({0, 0.5f, 0}), IsNearColor(Color::White));
    EXPECT_THAT(At({0, 0.5f, 3}), IsNearColor(Color::White));

    // Near the far end other pieces are in sight: the last box ends at z = 99.5, so 99 shows it
    // and 101 shows nothing.
    Camera::Main()->GetTransform().SetPosition({0, 10, 97});
    EXPECT_LT(Figures().triangles, kBoxes * 12 / 4);
    EXPECT_THAT(At({0, 0.5f, 99}), IsNearColor(Color::White));
    EXPECT_THAT(At({0, 0.5f, 101}), IsNearColor(Color::Black)) << "past the last box";
}

TEST_F(GraphicsTest, SpritesShareADrawCallAndKeepTheirOrder)
{
    AddFile("card", "{rotation: [90, 0, 0], components: {SpriteRenderer: {sprite: {size: 100}}}}");
    Show(R"(
        Near: {use: card, position: [0, 1, 0], components: {SpriteRenderer: {color: "#f00"}}}
        Far: {use: card, components: {SpriteRenderer: {color: "#0f0"}}})");
    EXPECT_THAT(At({}), IsNearColor(Color::Red));
    // The two colours do not split the call.
    EXPECT_EQ(Figures().drawCalls, 1);
    Find<SpriteRenderer>("Far")->SetSortingOrder(1);
    // The sorting order outweighs the distance: Far now covers Near, although it lies below it.
    EXPECT_THAT(At({}), IsNearColor(Color::Green));
}

TEST_F(GraphicsTest, SmallThingsOfOneMaterialShareADrawCallAndSoDoTheirOutlines)
{
    std::string objects;
    for (int i = 0; i < 5; ++i) {
        objects += fmt::format(
            "C{}: {{position: [{}, 0, 0], components: {{MeshRenderer: {{mesh: {{class: TestBox}}, material: "
            "materials/outlined}}}}}}\n",
            i, i * 2 - 4);
    }
    Show(objects);
    // Their surfaces, their outlines and their shadows.
    EXPECT_EQ(Figures().drawCalls, 3);
    // What turns its back to the eye is not sent for a surface, nor what clearly faces it for an outline: of the
    // middle box, its top and none of its sides and bottom for the one, the other way round for the other.
    EXPECT_LT(Figures().triangles, 5 * 12 * 3 * 2 / 3);
    // Guards against leaving out the wrong side, which would also lower the count.
    EXPECT_GT(Brightness(At({0, 0.5f, 0})), 0.3f);
}

TEST_F(GraphicsTest, SceneryThatTheCameraCanNeverFaceIsLeftOutOfItsBatch)
{
    Show(R"(
        Box: {use: red, static: true, position: [0, 0, 3]}
        Tilted: {use: red, static: true, position: [2, 0, 3], rotation: [0, 0, 30], components: {MeshRenderer: {castsShadows: false}}})");
    Quality::SetLevel(QualityLevel::Low);
    // Counted before the camera says how far it tilts, so it includes the bottoms.
    const int all = Figures().triangles;
    const Color seen = At({0, 0.5f, 3});
    // Looking straight down, it never sees a bottom, but sees every side somewhere in its picture.
    Camera::Main()->tilts = Vec2(90, 90);
    // Two triangles for the bottom of each of the two boxes.
    EXPECT_EQ(Figures().triangles, all - 2 * 2);
    EXPECT_THAT(At({0, 0.5f, 3}), IsNearColor(seen));
    EXPECT_THAT(At({2, 0.5f, 3}), IsNearColor(Color::Red));
    // From the side it may see the bottoms.
    Camera::Main()->tilts = Vec2(0, 90);
    // The full count shows that the bottoms come back when the tilts change, so leaving them out
    // is not final.
    EXPECT_EQ(Figures().triangles, all);
}

TEST_F(GraphicsTest, PosedBodiesOfOneMaterialShareTheirDrawCallsAndAllThatMovesSharesOneForItsShadows)
{
    AddFile("look", R"({extends: materials/hero, colors: {_SilhouetteColor: "#0f0"}})");
    std::string objects;
    for (int i = 0; i < 4; ++i) {
        // The bodies stand at x = -3, -1, 1 and 3, with the balls opposite them at z = 2. The wall
        // hangs over the first body only.
        objects += fmt::format(
            "Body{0}: {{position: [{1}, 0, -2], components: {{SkinnedRenderer: {{mesh: {{class: TestBox}}, material: "
            "look}}}}}}\n"
            "Ball{0}: {{position: [{1}, 0, 2], components: {{MeshRenderer: {{mesh: {{class: Model, shapes: {{s: "
            "{{sphere: 1, sides: 48}}}}}}, material: materials/unlit}}}}}}\n",
            i, i * 2 - 3);
    }
    Show(objects + "Wall: {use: red, static: true, position: [-3, 2, -2], scale: [2, 1, 3], components: {MeshRenderer: "
                   "{castsShadows: false}}}");
    Quality::SetLevel(QualityLevel::High);
    // The bodies' surfaces, outlines, silhouettes and blobs, each ball by itself, the wall, and one for all shadows.
    EXPECT_EQ(Figures().drawCalls, 4 + 4 + 1 + 1);
    // Carried on to the top of the body, the sight line is at x = -2.85, z = -1.9, inside the
    // first body; for the next point it is at z = -4.18, beyond the body's edge at -2.5.
    EXPECT_THAT(At({-2.25f, 2.5f, -1.5f}), IsNearColor(Color::Green));
    EXPECT_THAT(At({-2.2f, 2.5f, -3.3f}), IsNearColor(Color::Red));
}

TEST_F(GraphicsTest, AnEditedMeshIsSentAgainAndADestroyedOneIsGivenBack)
{
    // Seen through walls, so that it is drawn from its own copy on the graphics card.
    Show("Cone: {components: {MeshRenderer: {material: materials/hero}}}");
    const int before = Figures().meshes;
    Find<MeshRenderer>("Cone")->SetMeshData(BoxData());
    // Also draws a frame, so the narrow box has been sent to the card before it is edited.
    EXPECT_THAT(At({2, 0.5f, 0}), IsNearColor(Color::Black));
    // At a width of 6 the box reaches x = 3 and covers the point that was black.
    Find<MeshRenderer>("Cone")->OwnMesh().SetData(BoxData({6, 1, 1}));
    EXPECT_GT(Brightness(At({2, 0.5f, 0})), 0.5f);
    // The edited mesh took the place of its old copy instead of adding a second one.
    EXPECT_EQ(Figures().meshes, before + 1);
    Destroy(Find("Cone"));
    RunFrames();
    EXPECT_EQ(Figures().meshes, before);
}

TEST_F(GraphicsTest, TheOverlayObeysScissorsAndMasks)
{
    Show("Nothing: {}");
    const Material& material = *Content::Load<Material>("materials/on_top");
    Rendering::EventOverlay().Add(this, [&](DrawList& list) {
        const auto add = [&](Rect rect, Color color, const Masking& masking) {
            const auto corner = [&](Vec2 at) { return Vertex{.position = Vec3(rect.PointAt(at), 0), .color = color}; };
            // Holds for the quads added after it, so it must come first.
            list.SetMasking(masking);
            list.AddQuads(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, material);
        };
        const Rect all{{}, Screen::Size()};
        const Rect mask{{50, 50}, {70, 70}};
        // The rectangle runs from its first corner up to, but not including, its second: pixel 10
        // is inside and pixel 20 is outside.
        add(all, Color::Red, {.scissor = Rect{{10, 10}, {20, 20}}});
        // Marks the area as level 1 without showing its own white. Green at level 1 then appears
        // only where it overlaps the mask, from 50 to 60.
        add(mask, Color::White, {.step = Masking::Step::Push});
        add({{0, 0}, {60, 200}}, Color::Green, {.level = 1});
        add(mask, Color::White, {.step = Masking::Step::Pop, .level = 1});
        // After the Pop no area is at level 1, so this blue must appear nowhere, although it would
        // cover the whole picture.
        add(all, Color::Blue, {.level = 1});
    });
    EXPECT_THAT(AtPixel({10, 10}), IsNearColor(Color::Red));
    EXPECT_THAT(AtPixel({20, 10}), IsNearColor(Color::Black));
    // Green here shows that the mask let it through and that the late blue was held back; the red
    // pixel above, inside green's rectangle but outside the mask, stayed red.
    EXPECT_THAT(AtPixel({55, 55}), IsNearColor(Color::Green));
    EXPECT_THAT(AtPixel({65, 55}), IsNearColor(Color::Black));
}

TEST_F(GraphicsTest, FogHidesByDistanceExceptFromACameraThatSwitchesItOff)
{
    Show("Box: {use: box}");
    const Color clear = At({});
    RenderSettings::Current() = {.fog = true, .fogColor = Color::Green, .fogStart = 1, .fogEnd = 5, .vignette = 0};
    // The box's top is 9.5 from the camera and the fog is full from 5 on, so nothing but fog is
    // left.
    EXPECT_THAT(At({}), IsNearColor(Color::Green));
    // Runs before each render of this camera, so the fog is switched off in time for that picture.
    Camera::Main()->EventBeforeRender.Add(this, [] { RenderSettings::Current().fog = false; });
    EXPECT_THAT(At({}), IsNearColor(clear));
}

TEST_F(GraphicsTest, RenderTexturesAndIconsShowTheirSubjects)
{
    AddFile("film", "{class: RenderTexture, size: 32}");
    Show(R"(
        Actor: {use: red, position: [50, 0, 0]}
        Studio: {position: [50, 0, -2], components: {Camera: {target: film, background: "#00f"}}}
        Monitor: {position: [0, 0, 3], rotation: [90, 0, 0], components: {SpriteRenderer: {size: 4, sprite: {texture: film}}}}
        Icon:
          position: [0, 0, -3]
          rotation: [90, 0, 0]
          components:
            SpriteRenderer: {size: 4, sprite: {class: ModelIcon, subject: red, yaw: 0, pitch: 0, outline: 0.1}})");
    EXPECT_THAT(At({0, 0, 3}), IsNearColor(Color::Red));
    // The monitor is 4 wide and ends at x = 2, so this point shows the studio's background beside
    // the actor.
    EXPECT_THAT(At({1.7f, 0, 3}), IsNearColor(Color::Blue));
    // The subject fills the icon up to here, and closer to the edge at 2 its outline follows.
    EXPECT_GT(At({1.4f, 0, -3}).r, 0.8f);
    EXPECT_THAT(At({1.8f, 0, -3}), IsNearColor(Color::FromBytes(23, 26, 51)));
}

}  // namespace
}  // namespace nightjar
