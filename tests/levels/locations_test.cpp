/*
 * Checks how a location's settings change the marked objects of a room, how quality treats the
 * results, which palette a contract gets and which settings are reported as content errors. The
 * fixture writes small content files by path; a test dresses the room from them or adds files of
 * its own and loads those. Files refer to each other by path, so all that a load reaches must have
 * been added before it. Errors are gathered in two ways: dressing errors through the log listener,
 * content errors through TakeContentErrors.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "foundation/logging/dlog.h"
#include "foundation/variables/variables.h"
#include "levels/locations/location_manager.h"
#include "levels/locations/location_settings.h"
#include "levels/locations/location_specific.h"
#include "levels/progression/packs_flow.h"
#include "playtest/level_entry.h"
#include "support/game_test.h"
#include "support/math_matchers.h"

namespace nightjar {
namespace {

/// A location that knows a desk, a plant and the street, and a room that holds one of each and a lamp it does not know.
class LocationsTest : public GameTest {
protected:
    LocationsTest()
    {
        // Keeps the text of errors only, in the order they were written, so a test can demand the
        // exact list and would notice one too many.
        Log::EventWritten().Add(this, [this](const LogEntry& entry) {
            if (entry.severity == Severity::Error) {
                errors.push_back(entry.text);
            }
        });
        AddFile("test/paints", R"(
            assets:
              Red: {extends: materials/toon, colors: {_Color: "#f00"}}
              Blue: {extends: materials/toon, colors: {_Color: "#00f"}})");
        // In the format string doubled braces stand for single ones, so plant becomes "components:
        // {LocationSpecific: plant}". The room's objects do not use these files but repeat their
        // ids, so an entry can find its object only by the id.
        for (const std::string_view mark : {"fur_desk", "plant", "lamp", "street_background"}) {
            AddFile(fmt::format("test/marks/{}", mark), fmt::format("components: {{LocationSpecific: {}}}", mark));
        }
        // The root shows boxes and the Lid a bin. No object in the room starts with boxes, so
        // finding that mesh proves that the heap was put there.
        AddFile("test/heap", R"(
            components: {MeshRenderer: {mesh: models/office/boxes}}
            children: {Lid: {components: {MeshRenderer: {mesh: models/office/bin}}}})");
        // The plant has an entry in both lists, to show which one wins. The lamp's entry sets a
        // mesh, a material and a material for additional renderers, and the objects marked lamp in
        // the room each lack or have different parts to receive them.
        AddFile("test/place", R"(
            class: LocationSettings
            locationSprite: {class: ModelIcon, mesh: models/office/desk}
            templateChange:
              - {original: test/marks/fur_desk, newTemplate: test/heap}
              - {original: test/marks/plant, alternativeTemplates: [test/heap]}
              - {original: test/marks/street_background, newTemplate: test/heap}
            meshMatChange:
              - {original: test/marks/plant, newMesh: models/office/bin}
              - {original: test/marks/lamp, newMat: test/paints/Red, newMesh: models/office/bin, matForAdditional: test/paints/Blue})");
        // Three objects carry the id lamp: Lamp has a filter but no renderer named, Shelf a
        // renderer but no filter, and Stool both, with two materials. Sofa has an id that no entry
        // mentions. The order of the children matters, as the tests read the changes and the
        // errors by position.
        AddFile("test/room", R"(
            children:
              Desk:
                position: [2, 0, -3]
                rotation: [0, 90, 0]
                scale: [1.5, 1.5, 1.5]
                components: {LocationSpecific: fur_desk, MeshRenderer: {mesh: models/office/desk}}
              Plant:
                components:
                  LocationSpecific: {uniqueString: plant, changeType: CanBeBoth, matRenderer: ., meshFilter: .}
                  MeshRenderer: {mesh: models/office/plant}
              Lamp:
                components:
                  LocationSpecific: {uniqueString: lamp, changeType: MeshMat, meshFilter: ., additionalMatRenderer: [./Shade]}
                  MeshRenderer: {mesh: models/office/lamp}
                children: {Shade: {components: {MeshRenderer: {mesh: models/office/bin}}}}
              Stool:
                components:
                  LocationSpecific: {uniqueString: lamp, changeType: MeshMat, matRenderer: ., meshFilter: .}
                  MeshRenderer: {mesh: models/office/chair, materials: [materials/toon, materials/toon]}
              Shelf:
                components:
                  LocationSpecific: {uniqueString: lamp, changeType: MeshMat, matRenderer: .}
                  MeshRenderer: {mesh: models/office/bookshelf}
              Sofa:
                components: {LocationSpecific: sofa, MeshRenderer: {mesh: models/office/sofa}}
              Street: {components: {LocationSpecific: street_background}})");
    }

    // Inside the class this method's name hides the type Mesh, hence the qualified nightjar::Mesh.
    static Ref<nightjar::Mesh> Mesh(std::string_view office)
    {
        return Content::Load<nightjar::Mesh>(fmt::format("models/office/{}", office));
    }

    /// Dresses the room as the manager does, and gives what it reported.
    List<LocationChangeInfo> Dress()
    {
        LoadObjects("Room: {use: test/room}");
        const Ref<LocationSettings> place = Content::Load<LocationSettings>("test/place");
        List<LocationChangeInfo> changed;
        for (const Ref<LocationSpecific>& marker : Scenes::FindAll<LocationSpecific>()) {
            // Taken before Apply, which may replace the marked object, as it does with the desk.
            const std::string id = marker->UniqueString();
            // Apply gives an object only where a template took the marker's place. New meshes and
            // materials, or no entry at all, give null, so of the seven markers only desk, plant
            // and street are reported.
            if (const Ref<Object> made = marker->Apply(*place)) {
                changed.push_back({made, id});
            }
        }
        // Lets a frame pass before a test looks, so that removed objects are no longer found.
        RunFrames();
        return changed;
    }

    std::vector<std::string> errors;
};

TEST_F(LocationsTest, EachMarkerIsReplacedOrDressedByItsEntryAndTheRestStayAsTheyAre)
{
    // The flag is static and would outlast this test, so it is on only while the room is dressed,
    // whose complaints are compared below.
    DLog::writing = true;
    const List<LocationChangeInfo> changed = Dress();
    DLog::writing = false;

    ASSERT_EQ(changed.Count(), 3);
    EXPECT_EQ(changed[0].id, "fur_desk");
    const Transform& heap = changed[0].obj->GetTransform();
    // The heap must take over the desk's parent and its whole pose: position (2, 0, -3), a turn of
    // 90 degrees and a scale of 1.5. A heap left at the defaults would fail each of these checks.
    EXPECT_EQ(heap.Parent(), &Find("Room")->GetTransform());
    EXPECT_THAT(heap.Position(), IsAt(Vec3(2, 0, -3)));
    EXPECT_THAT(heap.Rotation(), IsTurnedLike(FromEuler(Vec3(0, 90, 0))));
    EXPECT_EQ(heap.LocalScale(), Vec3(1.5f));
    EXPECT_FALSE(Scenes::FindObject("Room/Desk", Inactive::Include)) << "the marked desk is gone";

    EXPECT_EQ(changed[1].id, "plant") << "a match among the objects never reaches the meshes";
    // Boxes come from the template entry; had the mesh entry been applied as well, this would be
    // the bin. The entry lists a single alternative, so there is only one possible outcome.
    EXPECT_EQ(changed[1].obj->Get<MeshRenderer>()->GetMesh(), Mesh("boxes"));

    // Without a renderer of its own the lamp still takes its mesh, and its shade the other material; without a
    // filter the shelf still takes the material.
    EXPECT_EQ(Find<MeshRenderer>("Room/Lamp")->GetMesh(), Mesh("bin"));
    EXPECT_EQ(Find<MeshRenderer>("Lamp/Shade")->GetMaterial(), Content::Load<Material>("test/paints/Blue"));
    EXPECT_EQ(Find<MeshRenderer>("Room/Shelf")->GetMaterial(), Content::Load<Material>("test/paints/Red"));
    EXPECT_EQ(Find<MeshRenderer>("Room/Shelf")->GetMesh(), Mesh("bookshelf"));
    // Lamp comes before Shelf in the room, hence this order. Stool has both parts and must add no
    // error.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("I have no matRenderer!"),
                                             testing::HasSubstr("I have no meshFilter!")));

    const Ref<MeshRenderer> stool = Find<MeshRenderer>("Room/Stool");
    EXPECT_EQ(stool->GetMesh(), Mesh("bin"));
    // The entry's Red would show here if it had been applied. The mesh is still exchanged, so two
    // materials hold back only the material.
    EXPECT_EQ(stool->GetMaterial(), Content::Load<Material>("materials/toon"))
        << "a renderer of two materials keeps both";
    EXPECT_EQ(Find<MeshRenderer>("Room/Sofa")->GetMesh(), Mesh("sofa")) << "it has no entry";
}

TEST_F(LocationsTest, OnlyTheLowestQualitySparesTheFurnitureItsShadowsAndHidesTheStreet)
{
    for (const QualityLevel level : {QualityLevel::Medium, QualityLevel::Low}) {
        // Dressed anew for each level, so that Low is not judged on objects that Medium has
        // already changed.
        const List<LocationChangeInfo> changed = Dress();
        Quality::SetLevel(level);
        QualityLevelSetup::SetQuality(changed);
        const bool low = level == QualityLevel::Low;
        // The heap has a second renderer on its Lid, so switching off the root's shadow alone
        // would not pass.
        for (const Ref<MeshRenderer>& part : changed[0].obj->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            EXPECT_EQ(part->CastsShadows(), !low) << part->GetObject().Name();
        }
        EXPECT_TRUE(changed[1].obj->Get<MeshRenderer>()->CastsShadows()) << "a plant is no furniture";
        EXPECT_EQ(changed[2].obj->IsActiveSelf(), !low);
    }
}

TEST_F(LocationsTest, TheContractsOfALocationTakeTurnsWithItsExtraPalettes)
{
    // Own sets Tint to -1, a value that none of the extra palettes below uses, so the result tells
    // which palette was applied. Pattern is shared by those extra palettes.
    AddFile("test/tints", R"(
        assets:
          Tint: {class: FloatVariable}
          Own:
            class: ColorSchemeSO
            elements: [{pattern: {targetType: FloatVariable, elements: [{}]}, elements: [{tarFloat: test/tints/Tint, floatData: [-1]}]}]
          Pattern: {class: PatternSO, targetTypeRestriction: FloatVariable, currentType: SetVariables, elements: [{setVariablesSerialization: FloatVariable}]})");
    std::string palettes;
    // Palette n sets Tint to n. The joined list ends in a comma, which YAML allows before the
    // closing bracket.
    for (int n = 0; n < 3; ++n) {
        AddFile(fmt::format("test/tint{}", n), fmt::format(R"(
            class: ColorScheme
            elements: [{{target: {{type: FloatVariable, targetFloatVariable: test/tints/Tint}}, patterns: [{{pattern: test/tints/Pattern, data: [{{type: Float, floatData: {}}}]}}]}}])",
                                                           n));
        palettes += fmt::format("test/tint{}, ", n);
    }
    AddFile("test/striped",
            "extends: test/place\ncolorScheme: test/tints/Own\nadditionalColorSchemes: [" + palettes + "]");
    AddFile("test/plain", "extends: test/place\ncolorScheme: test/tints/Own");
    // The pack holds one level, so 0 is the only level index needed when a position is saved
    // below.
    AddFile("test/pack", "class: LevelPack\npackMetaData: contracts/targets/chief\nlevelsQueue: [test/room]");
    // The tutorial is pack 0 and the eight packs of the cycle are 1 to 8. Only the cycle's
    // location has extra palettes.
    AddFile("test/flow", R"(
        class: PacksFlow
        tutorLocationPack: {location: test/plain, packsForLocation: [test/pack]}
        cycleLocationPacks: [{location: test/striped, packsForLocation: [test/pack, test/pack, test/pack, test/pack, test/pack, test/pack, test/pack, test/pack]}])");
    const Ref<FloatVariable> tint = Content::Load<FloatVariable>("test/tints/Tint");

    // Counted among the contracts after the tutorial, whose location has none.
    for (const auto& [pack, expected] : {std::pair(5, 1.0f), {8, 1.0f}, {6, 2.0f}, {4, 0.0f}, {0, -1.0f}}) {
        // No palette sets 9. Without this reset, pack 8 could pass on the 1 left over from pack 5.
        tint->SetValue(9);
        // The position must be saved before the objects load, because the palette is already
        // applied when LoadObjects returns.
        playtest::SavePosition(pack, 0);
        LoadObjects(R"(
            Core:
              components:
                LevelManager: {levelsFlows: [test/flow]}
                SchemeSwapper: {angX: 10, angY: 20, angZ: 0, intensity: 1, camColor: "#000"}
                LocationManager: {levelManager: .}
            Room: {use: test/room})");
        EXPECT_EQ(tint->Value(), expected) << "pack " << pack;
    }
}

TEST_F(LocationsTest, EveryLocationsPaletteSetsWhatAnyOtherSets)
{
    // Bright and Listed set the same things, Sun and the _Color and _Rim of Red, but Listed
    // reaches Red through the materials of test/listed. Dim sets Sun alone. Fog, an extra palette,
    // sets Red's _Color and also FogEnd, which none of the others touches.
    AddFile("test/looks", R"(
        assets:
          Sun: {class: FloatVariable}
          Bright:
            class: ColorSchemeSO
            elements:
              - pattern: {targetType: FloatVariable, elements: [{}]}
                elements: [{tarFloat: test/looks/Sun, floatData: [2]}]
              - pattern: {targetType: Material, elements: [{shaderPropertyName: _Color}, {shaderPropertyName: _Rim, materialDataType: FloatData}]}
                elements: [{tarMat: test/paints/Red, colorData: ["#f00"], floatData: [1]}]
          # The same, but by the storey's list of materials.
          Listed:
            class: ColorSchemeSO
            elements:
              - pattern: {targetType: FloatVariable, elements: [{}]}
                elements: [{tarFloat: test/looks/Sun, floatData: [1]}]
              - pattern: {targetType: Template_RefConnector, elements: [{shaderPropertyName: _Color}, {shaderPropertyName: _Rim, materialDataType: FloatData}]}
                elements: [{tarObject: test/listed, colorData: ["#0f0"], floatData: [0]}]
          Dim:
            class: ColorSchemeSO
            elements:
              - pattern: {targetType: FloatVariable, elements: [{}]}
                elements: [{tarFloat: test/looks/Sun, floatData: [1]}]
          Fog:
            class: ColorScheme
            elements:
              - target: {type: Material, targetMaterial: test/paints/Red}
                patterns: [{pattern: {class: PatternSO, targetTypeRestriction: Material, currentType: MaterialChange, elements: [{matChangeSerialization: {shaderPropertyName: _Color}}]}, data: [{type: Color}]}]
              - patterns: [{pattern: {class: PatternSO, targetTypeRestriction: None, currentType: RenderSettings, elements: [{renderSettingsSerialization: FogEnd}]}, data: [{type: Float}]}])");
    AddFile("test/listed", "components: {RefConnector: {materials: [test/paints/Red]}}");
    AddFile("test/pack", "class: LevelPack\npackMetaData: contracts/targets/chief\nlevelsQueue: [test/room]");
    // Writes two locations and a flow that uses both, then loads the flow. The file names contain
    // both palette names, as in test/Bright_Listed_first, so the second call does not meet the
    // files of the first.
    const auto flowOf = [](std::string_view first, std::string_view second) {
        const std::string flow = fmt::format("test/{}_{}", first, second);
        AddFile(flow + "_first",
                fmt::format("extends: test/place\ncolorScheme: test/looks/{}\nadditionalColorSchemes: [test/looks/Fog]",
                            first));
        AddFile(flow + "_second", fmt::format("extends: test/place\ncolorScheme: test/looks/{}", second));
        AddFile(flow, fmt::format(R"(
            class: PacksFlow
            tutorLocationPack: {{location: {0}_first, packsForLocation: [test/pack]}}
            cycleLocationPacks: [{{location: {0}_second, packsForLocation: [test/pack, test/pack]}}])",
                                  flow));
        // The result is dropped, since loading alone runs the check; the caller then takes the
        // errors.
        Content::Load<PacksFlow>(flow);
    };

    flowOf("Bright", "Listed");
    // Exactly one error: Listed counts as equal to Bright although it names its material
    // indirectly, and Fog may set _Color because the locations' own palettes do.
    EXPECT_THAT(TakeContentErrors(), testing::ElementsAre(testing::HasSubstr("sets FogEnd, which the locations' own")));
    flowOf("Dim", "Listed");
    // Dim leaves out what Listed sets on Red. Contains allows further messages, since Fog is still
    // among the first location's palettes.
    EXPECT_THAT(TakeContentErrors(), testing::Contains(testing::HasSubstr("only one sets _Color of test/paints/Red")));
}

TEST_F(LocationsTest, AnEntryThatWouldPutTwoObjectsInOnePlaceIsAContentError)
{
    // Only plant names both a new template and alternatives, which would give two objects. The
    // lamp's entry with neither and the desk's with alternatives alone must pass without an error.
    AddFile("test/doubled", R"(
        class: LocationSettings
        locationSprite: {class: ModelIcon, mesh: models/office/desk}
        templateChange:
          - {original: test/marks/plant, newTemplate: test/heap, alternativeTemplates: [test/heap]}
          - {original: test/marks/lamp}
          - {original: test/marks/fur_desk, alternativeTemplates: [test/heap]})");
    Content::Load<LocationSettings>("test/doubled");
    EXPECT_THAT(TakeContentErrors(), testing::ElementsAre(testing::HasSubstr("entry for plant would put two objects")));
}

}  // namespace

}  // namespace nightjar
