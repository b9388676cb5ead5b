/*
 * Checks variables, which are content assets holding a value, and the references through which
 * components read either a constant or such an asset. A write may go on to the preferences, and
 * two flags on the variable decide whether it is saved and whether it is read back. The tests
 * change values, then load a scene or restart the engine on the same data folder, and compare the
 * value in memory with the stored one. Preference keys are built from the asset's name, so two
 * assets with the same last name and type would share one.
 */
#include "engine/prefs/preferences.h"
#include "foundation/scene/scene_reference.h"
#include "foundation/variables/references.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Has one field for each kind of reference under test. The speed starts as the constant 7, which
// content may replace.
class Tunable : public Component {
public:
    static void Describe(Type<Tunable>& type)
    {
        type.Field("speed", &Tunable::speed);
        type.Field("title", &Tunable::title);
        type.Field("stick", &Tunable::stick);
        type.Field("scene", &Tunable::scene);
    }

    FloatReference speed{7};
    StringReference title;
    Vector2Reference stick;
    SceneReference scene;
};
NIGHTJAR_CLASS(Tunable);

class Variables : public EngineTest {
protected:
    Variables() { AddVariables(); }

    // Needed again after a restart, since the files were added to the engine that is gone.
    static void AddVariables()
    {
        // Speed has neither flag, and its value differs from its default so that a test can tell
        // the two apart. The half green of Tint's default serves the same end.
        AddFile("test/v", R"(
            assets:
              Flag: {class: BooleanVariable, autoLoad: true, autoSave: true}
              Hits: {class: IntegerVariable, autoLoad: true, autoSave: true}
              Pace: {class: FloatVariable, autoLoad: true, autoSave: true}
              Word: {class: StringVariable, autoLoad: true, autoSave: true}
              Tint: {class: ColorVariable, _defaultValue: [0, 0.5, 0, 1], autoLoad: true, autoSave: true}
              Turn: {class: QuaternionVariable, autoLoad: true, autoSave: true}
              Pull: {class: Vector2Variable, autoLoad: true, autoSave: true}
              Spot: {class: Vector3Variable, autoLoad: true, autoSave: true}
              Speed: {class: FloatVariable, value: 2, _defaultValue: 1}
        )");
    }

    template <class T>
    static T& Get(const std::string& name)
    {
        return *Content::Load<T>("test/v/" + name);
    }

    void Restart(const TemporaryFolder& folder)
    {
        EngineOptions options = DefaultOptions();
        options.dataFolder = folder.Path();
        // The old engine must be gone before the new one starts on the folder. A plain assignment
        // would build the new one first.
        engine.reset();
        engine = std::make_unique<Engine>(options);
        AddVariables();
    }
};

TEST_F(Variables, SurviveARestartUnderTheirKeys)
{
    const TemporaryFolder folder;
    // Moves the engine to a folder of the test's own, so the preferences start empty and outlast
    // the next restart.
    Restart(folder);
    Get<BooleanVariable>("Flag").SetValue(true);
    Get<IntegerVariable>("Hits").SetValue(3);
    Get<FloatVariable>("Pace").SetValue(0.5f);
    Get<StringVariable>("Word").SetValue("owl");
    Get<ColorVariable>("Tint").SetValue({1, 2, 3, 4});
    Get<QuaternionVariable>("Turn").SetValue(Quat(4, 1, 2, 3));
    Get<Vector2Variable>("Pull").SetValue({1, 2});
    Get<Vector3Variable>("Spot").SetValue({1, 2, 3});
    RunFrames();
    Restart(folder);

    // Vectors, colours and quaternions are stored as one number per component. Quat takes w first,
    // so Quat(4, 1, 2, 3) is stored with X 1 and W 4.
    const PreferenceMap expected{{"Flag_boolPrefs", 1},       {"Hits_intPrefs", 3},        {"Pace_floatPrefs", 0.5f},
                                 {"Word_stringPrefs", "owl"}, {"Tint_R_colorPrefs", 1.0f}, {"Tint_G_colorPrefs", 2.0f},
                                 {"Tint_B_colorPrefs", 3.0f}, {"Tint_A_colorPrefs", 4.0f}, {"Turn_X_quatPrefs", 1.0f},
                                 {"Turn_Y_quatPrefs", 2.0f},  {"Turn_Z_quatPrefs", 3.0f},  {"Turn_W_quatPrefs", 4.0f},
                                 {"Pull_X_v2Prefs", 1.0f},    {"Pull_Y_v2Prefs", 2.0f},    {"Spot_X_v3Prefs", 1.0f},
                                 {"Spot_Y_v3Prefs", 2.0f},    {"Spot_Z_v3Prefs", 3.0f}};
    EXPECT_EQ(Preferences::All(), expected);
    EXPECT_TRUE(Get<BooleanVariable>("Flag").Value());
    EXPECT_EQ(Get<IntegerVariable>("Hits").Value(), 3);
    EXPECT_EQ(Get<FloatVariable>("Pace").Value(), 0.5f);
    EXPECT_EQ(Get<StringVariable>("Word").Value(), "owl");
    EXPECT_EQ(Get<QuaternionVariable>("Turn").Value(), Quat(4, 1, 2, 3));
    EXPECT_EQ(Get<Vector3Variable>("Spot").Value(), Vec3(1, 2, 3));

    Preferences::Delete("Tint_G_colorPrefs");
    // Components fall back one by one: the missing green takes 0.5 from the default, and the
    // others keep their stored numbers.
    EXPECT_EQ(Get<ColorVariable>("Tint").Value(), (Color{1, 0.5f, 3, 4}));
    Preferences::SetInt("Flag_boolPrefs", 2);
    // A stored flag is true for 1, but a 2 doesn't count as true.
    EXPECT_FALSE(Get<BooleanVariable>("Flag").Value());
}

TEST_F(Variables, OnlyTheGamesProgressCountersAreKept)
{
    struct Authored {
        std::string_view id;
        bool kept;
    };
    // These are the game's own assets, so a new flag on one of them has to be entered here as
    // well.
    constexpr std::array kGame{
        Authored{"variables/progress/Difficulty", true},     Authored{"variables/progress/LevelCycle", true},
        Authored{"variables/progress/AvgDeltaHealth", true}, Authored{"variables/player/Stick", false},
        Authored{"variables/player/Magnetic", false},        Authored{"variables/player/SpeedK", false},
        Authored{"variables/player/KillsN", false},          Authored{"variables/look/LightAngleX", false},
        Authored{"variables/look/LightAngleY", false},       Authored{"variables/look/LightAngleZ", false},
        Authored{"variables/look/LightIntensity", false},    Authored{"variables/look/CameraColor", false}};
    for (const auto& [id, kept] : kGame) {
        SCOPED_TRACE(id);
        const Ref<ScriptObj_Variable> variable = Content::Load<ScriptObj_Variable>(id);
        const Node fields = variable->GetClass().WriteFields(AddressOf(*variable));
        // Compares fields as they are spelled in content, which works for numbers, vectors and
        // colours alike. The field must exist, as the result of Find is used unchecked.
        const auto field = [&fields](std::string_view name) { return fields.Find(name)->Spelling(); };
        EXPECT_EQ(field("value"), field("_defaultValue")) << "a level starts alike after any scene";
        EXPECT_EQ(field("autoLoad"), WriteValue(kept).Spelling());
        EXPECT_EQ(field("autoSave"), WriteValue(kept).Spelling());
    }

    const TemporaryFolder folder;
    Restart(folder);
    Content::Load<IntegerVariable>("variables/progress/Difficulty")->SetValue(7);
    Content::Load<IntegerVariable>("variables/progress/LevelCycle")->SetValue(3);
    Content::Load<FloatVariable>("variables/progress/AvgDeltaHealth")->SetValue(0.25f);
    // SpeedK isn't kept, so this write must leave no entry in the preferences and be gone after
    // the restart.
    Content::Load<FloatVariable>("variables/player/SpeedK")->SetValue(1);
    RunFrames();
    Restart(folder);
    const PreferenceMap expected{
        {"Difficulty_intPrefs", 7}, {"LevelCycle_intPrefs", 3}, {"AvgDeltaHealth_floatPrefs", 0.25f}};
    EXPECT_EQ(Preferences::All(), expected);
    EXPECT_EQ(Content::Load<IntegerVariable>("variables/progress/Difficulty")->Value(), 7);
    EXPECT_EQ(Content::Load<FloatVariable>("variables/player/SpeedK")->Value(), 0);
}

TEST_F(Variables, TheFlagsDecideWhatAWriteOutlasts)
{
    // One pair of flags, with what is read right after writing 5, what is read after a change of
    // scene, and what the preferences hold in the end.
    struct Case {
        bool autoLoad;
        bool autoSave;
        float read;
        float afterSceneChange;
        float stored;
    };
    FloatVariable& speed = Get<FloatVariable>("Speed");
    EXPECT_EQ(speed.Value(), 2) << "as authored until the first change of scene";
    int changes = 0;
    speed.onChange.Add(this, [&] { ++changes; });

    // With loading alone, the read goes to the store, which the 5 hasn't reached, so it gives 1 at
    // once. With saving alone, the 5 is stored, but the scene change still puts the default 1 back
    // in memory.
    for (const Case& each : {Case{false, false, 5, 1, 1}, Case{false, true, 5, 1, 5}, Case{true, false, 1, 1, 1},
                             Case{true, true, 5, 5, 5}}) {
        SCOPED_TRACE(fmt::format("autoLoad {}, autoSave {}", each.autoLoad, each.autoSave));
        // The reset must reach the store too: the second case leaves 5 there, and the third
        // expects 1.
        speed.Reset();
        speed.autoLoad = each.autoLoad;
        speed.autoSave = each.autoSave;
        speed.SetValue(5);
        EXPECT_EQ(speed.Value(), each.read);
        LoadObjects("Empty: {}");
        EXPECT_EQ(speed.Value(), each.afterSceneChange);
        EXPECT_EQ(Preferences::GetFloat("Speed_floatPrefs"), each.stored);
    }
    // One call for each write of 5, even where the value read stays 1. Resets and scene changes
    // add none.
    EXPECT_EQ(changes, 4);
}

TEST_F(Variables, ContentWritesAReferenceAsAConstantOrAnIdentifier)
{
    // The title "this/that" looks like an identifier but must stay plain text. Full spells out
    // mode and variable, where Bound uses the short form.
    LoadObjects(R"(
        Plain: {components: {Tunable: {title: "this/that", stick: [3, 4]}}}
        Bound: {components: {Tunable: {speed: test/v/Speed, title: test/v/Word}}}
        Full: {components: {Tunable: {speed: {useMode: monitorVariable, variable: test/v/Speed}}}}
    )");
    Tunable& plain = *Find<Tunable>("Plain");
    // Made from a bound component, the copy must share the variable itself and not take a snapshot
    // of its value.
    const Ref<Tunable> copy = Instantiate(Find<Tunable>("Bound"));
    int ownChanges = 0;
    copy->speed.onChange.Add(this, [&] { ++ownChanges; });
    plain.speed.onChange.Add(this, [&] { ownChanges += static_cast<int>(plain.speed.Value()); });

    copy->speed.SetValue(9);
    EXPECT_EQ(Find<Tunable>("Full")->speed.Value(), 9);
    EXPECT_EQ(plain.speed.Value(), 7);
    plain.speed.SetValue(100);
    // Exactly 100, so writing 9 through the bound reference didn't raise that reference's own
    // event. The constant's event came once, when its value was already the new one.
    EXPECT_EQ(ownChanges, 100);
    EXPECT_EQ(plain.title.Value(), "this/that");
    EXPECT_EQ(plain.stick.magnitude(), 5);
}

TEST_F(Variables, BadReferencesAreContentErrors)
{
    LoadObjects(R"(
        Typo: {components: {Tunable: {speed: test/v/Sped}}}
        Kind: {components: {Tunable: {speed: test/v/Hits}}}
        Mode: {components: {Tunable: {speed: {useMode: useVariable}}}}
        Scene: {components: {Tunable: {scene: levels/nowhere}}}
    )");
    // One error for each object, in order: an unknown asset, an asset of the wrong class, a mode
    // without its variable and an unknown scene.
    EXPECT_THAT(TakeContentErrors(), ElementsAre(HasSubstr("test/v/Sped"), HasSubstr("FloatVariable"),
                                                 HasSubstr("needs a 'variable'"), HasSubstr("levels/nowhere")));
}

TEST_F(Variables, BindingAVector2ReferenceOverwritesTheVariable)
{
    Vector2Variable& pull = Get<Vector2Variable>("Pull");
    pull.SetValue({3, 4});
    Vector2Reference reference(Vec2(0, 1));
    reference.useMode = VariableReference::UseMode::useVariable;
    // Binding writes the reference's constant (0, 1) over the variable's (3, 4). That is why y is
    // 1 below, and SetX then replaces just x.
    reference.SetRef(pull);
    reference.SetX(6);
    EXPECT_EQ(pull.Value(), Vec2(6, 1));

    reference.SetRef(Get<FloatVariable>("Speed"));
    // A variable of another class is not accepted and also ends the earlier binding.
    EXPECT_FALSE(reference.GetRef());
    reference.Save();
    // With nothing bound, Save has no variable to store, and reading back gives a zero vector.
    EXPECT_EQ(reference.GetFromPrefs(), Vec2());
}

}  // namespace
}  // namespace nightjar
