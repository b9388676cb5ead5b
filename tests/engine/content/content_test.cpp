/*
 * Follows content from YAML text to live objects: classes describe their fields, templates and
 * scenes fill them in, and paths become references. The small classes at the top offer numbers,
 * flags, references, records, lists and bound events to fill, and the fixture registers a
 * template, `test/sentry`, that several tests build on. Tests add files or load a scene from text
 * and then inspect the objects. Mistakes within a text are gathered as error lines, which
 * `TakeContentErrors` hands over, while asking from code for an asset that is not there throws.
 */
#include "engine/content/bound_event.h"
#include "engine/text/strings.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Powers of two, so content can combine moods: [Calm, Asleep] is 1 + 4 = 5.
enum class Mood { Calm = 1, Cross = 2, Asleep = 4 };

struct Dial : Asset {
    static void Describe(Type<Dial>& type)
    {
        type.Field("value", &Dial::value);
        type.Field("next", &Dial::next);
        type.Field("maker", &Dial::maker);
    }

    // Notes what the hook can see of `next`, so a test can tell whether the neighbour's fields
    // were filled by then. A value of -1 means that the hook has not run.
    void OnLoad() override { nextValueAtLoad = next ? next->value : value; }

    int value = 0;
    Ref<Dial> next;
    Ref<Object> maker;
    int nextValueAtLoad = -1;
};

struct IHabit {
    virtual ~IHabit() = default;
};

// Held by a sentry through `IHabit`, which has no description, so content must name the class and
// the tests cast back to reach the fields.
struct Stare : IHabit, Record {
    static void Describe(Type<Stare>& type)
    {
        type.Field("at", &Stare::at);
        type.Field("seconds", &Stare::seconds);
    }

    Ref<Transform> at;
    float seconds = 1;
};

struct Stop {
    static void Describe(Type<Stop>& type)
    {
        type.Field("at", &Stop::at).Required();
        type.Field("wait", &Stop::wait);
        // Lets a bare path stand for the whole record: `./Model` in a route means `{at: ./Model}`,
        // with `wait` left at 0.
        type.Shorthand("at");
    }

    Ref<Object> at;
    float wait = 0;
};

struct Sentry : Component {
    static void Describe(Type<Sentry>& type)
    {
        type.Field("health", &Sentry::health);
        type.Field("mood", &Sentry::mood);
        type.Field("eye", &Sentry::eye);
        type.Field("buddy", &Sentry::buddy);
        type.Field("dial", &Sentry::dial);
        type.Field("habit", &Sentry::habit);
        type.Field("route", &Sentry::route);
        type.Field("onPoked", &Sentry::onPoked);
        // Lets content bind the method by name, as `Sentry.Hurt`, also on a `Captain`.
        type.Method("Hurt", &Sentry::Hurt);
        // A rule judges the fields together: a dial of 11 against the default health of 10 is a
        // complaint, while a dial equal to the health is not. The null check lets a sentry without
        // a dial pass.
        type.Rule([](const Sentry& sentry, Complaints& complaints) {
            if (sentry.dial && sentry.dial->value > sentry.health) {
                complaints.emplace_back("the dial is past his health");
            }
        });
    }

    void Hurt(int damage) { health -= damage; }

    int health = 10;
    Mood mood = Mood::Calm;
    Ref<Transform> eye;
    Ref<Sentry> buddy;
    Ref<Dial> dial;
    std::unique_ptr<IHabit> habit;
    List<Stop> route;
    BoundEvent<int> onPoked;
};

/// Its base lies at an offset, and it has no description of its own.
struct Captain : IHabit, Sentry {};

// `Stop` is not among these: it is a plain value in a list, where the field's type already says
// what to make, so no text has to name its class.
NIGHTJAR_CLASS(Dial);
NIGHTJAR_CLASS(Stare);
NIGHTJAR_CLASS(Sentry);
NIGHTJAR_CLASS(Captain);

class ContentTest : public EngineTest {
protected:
    ContentTest()
    {
        // A leading `/` starts at the template's root and `./` at the object that holds the path,
        // while `**` looks at any depth. The name after the dot in `Sentry.inner` lets one object
        // carry several sentries. `Sentry.Hurt` has no `with` and takes the number the event is
        // raised with; `SetActive` gets the fixed `false`.
        AddFile("test/sentry", R"(
            layer: Character
            components:
              Captain:
                mood: [Calm, Asleep]
                eye: /Model/Head
                habit: {class: Stare, at: ./**/Head, seconds: 3}
                route: [./Model, {at: ./Model/Hat, wait: 2}]
                onPoked: [{call: Sentry.Hurt}, {on: ./Model/Hat, call: Transform.SetActive, with: false}]
            children:
              Model:
                children:
                  Head: {components: {Sentry.inner: {buddy: /}}}
                  Hat: {})");
    }
};

TEST_F(ContentTest, TemplatesExtendAndNestAndEachPathStartsFromItsOwnFile)
{
    // Extending merges field by field: `habit` gives new seconds alone and keeps the class and the
    // `at` of the base.
    AddFile("test/veteran", R"(
        extends: test/sentry
        components:
          Captain: {health: 30, habit: {seconds: 5}, route: []}
        children:
          Model/Medal: {before: Head, layer: 3}
          ./**/Head: {components: {Sentry.spare: }})");
    // `:Sentry.spare` picks a component by its name, since Head carries two sentries. `/Post`
    // starts at the scene's root here, whereas `/Model/Head` from the template still means the
    // guard's own head.
    LoadObjects(R"(
        Post: {}
        Yard:
          children:
            Guard: {use: test/veteran, components: {Captain: {buddy: "./**/Head:Sentry.spare", route: [/Post]}}})");

    const Ref<Sentry> guard = Find<Sentry>("Guard");
    EXPECT_EQ(guard->health, 30);
    EXPECT_EQ(static_cast<int>(guard->mood), 5);
    EXPECT_EQ(guard->eye, Find<Transform>("Guard/Model/Head"));
    // The template's `/` is the guard himself, even though he stands under Yard in the scene.
    EXPECT_EQ(Find<Sentry>("Head")->buddy, guard);
    // The inherited `inner` comes first, and the `spare` that the veteran adds second.
    EXPECT_EQ(guard->buddy, Find("Head")->GetAll<Sentry>()[1]);
    EXPECT_EQ(guard->route.back().at, Find("Post"));
    const auto& habit = dynamic_cast<Stare&>(*guard->habit);
    EXPECT_EQ(habit.seconds, 5);
    EXPECT_EQ(habit.at, guard->eye);
    EXPECT_EQ(Find<Transform>("Medal")->SiblingIndex(), 0);
    EXPECT_EQ(Find("Medal")->Layer(), 3);
    // Hat names no layer, so it has the Character layer of the template's root.
    EXPECT_EQ(Find("Hat")->Layer(), 10);
    EXPECT_EQ(Content::Load<Sentry>("test/sentry")->health, 10) << "the base is untouched";
}

TEST_F(ContentTest, ACopyPointsAtItsOwnPartsButSharesWhatLiesOutside)
{
    LoadObjects(R"(
        Other: {components: {Sentry: }}
        Guard: {use: test/sentry, components: {Captain: {buddy: ../Other, dial: {value: 4}}}})");
    const Ref<Sentry> original = Find<Sentry>("Guard");
    original->health = 8;
    // Raising the copy's event below would run this handler if it had been copied along.
    original->onPoked.Add(this, [] { ADD_FAILURE() << "a subscription was copied"; });

    // The copy is put under the original's own head, a part of what is being copied. It must not
    // end up containing itself, which the child count of 0 below checks.
    const Ref<Sentry> copy = Instantiate(original, {.parent = original->eye});
    Transform& root = copy->GetTransform();
    EXPECT_EQ(copy->eye, root.Find("Model/Head"));
    EXPECT_EQ(copy->eye->Get<Sentry>()->buddy, copy);
    EXPECT_EQ(copy->eye->ChildCount(), 0);
    EXPECT_EQ(dynamic_cast<Stare&>(*copy->habit).at, copy->eye);
    EXPECT_EQ(copy->route[1].at, &root.Find("Model/Hat")->GetObject());
    EXPECT_EQ(copy->buddy, Find<Sentry>("Other"));
    EXPECT_EQ(copy->dial, original->dial);

    // The copy took over the health of 8 that the original had at that moment, not the 10 of the
    // template: 8 - 3 = 5. Both bound calls act on the copy's own parts, so the original's Hat
    // stays active.
    copy->onPoked.Raise(3);
    EXPECT_EQ(copy->health, 5);
    EXPECT_EQ(original->health, 8);
    EXPECT_FALSE(copy->route[1].at->IsActive());
    EXPECT_TRUE(original->route[1].at->IsActive());

    // Also takes out the failing handler, so the next raise reaches the bound calls alone: 8 - 1 =
    // 7.
    original->onPoked.Clear();
    original->onPoked.Raise(1);
    EXPECT_EQ(original->health, 7) << "clearing the handlers added in code leaves those bound in content";
}

TEST_F(ContentTest, ACopyOfAReferenceToTheDestroyedReadsAsNone)
{
    LoadObjects("Other: {components: {Sentry: }}\nGuard: {components: {Sentry: {buddy: ../Other}}}");
    const Ref<Sentry> guard = Find<Sentry>("Guard");
    Destroy(guard->buddy);
    // The frame completes the destruction, which frees the slot for the newcomer.
    RunFrames();
    // The destroyed one's slot now names a part of the original, which is copied too.
    const Ref<Sentry> newcomer = guard->GetObject().Add<Sentry>();
    ASSERT_EQ(newcomer.GetIdentity().slot, guard->buddy.GetIdentity().slot);
    // A copy that matched references by slot alone would point its `buddy` at the copied newcomer.
    EXPECT_FALSE(Instantiate(guard)->buddy);
}

TEST_F(ContentTest, AssetsAndTemplatesAreLoadedOnceMayFormCyclesAndKeepTheirState)
{
    // The dials point at each other, and Second inherits `maker` from First, whose template points
    // back at First. Reading any of them therefore leads through the others and back.
    AddFile("test/dials", R"(
        assets:
          First: {class: Dial, next: test/dials/Second, value: 1, maker: test/maker}
          Second: {extends: test/dials/First, name: _Last, next: test/dials/First, value: 2})");
    AddFile("test/maker", "components: {Sentry: {dial: test/dials/First}}");
    AddFile("test/room", "objects: {Guard: {components: {Sentry: {dial: {value: 3}}}}}");

    const Ref<Dial> first = Content::Load<Dial>("test/dials/First");
    EXPECT_EQ(first->next->next, first);
    EXPECT_EQ(first->next->nextValueAtLoad, 1) << "the hook ran before the cycle was read";
    EXPECT_EQ(first->next->Name(), "_Last");
    EXPECT_EQ(first->next->maker->Get<Sentry>()->dial, first);
    // The template's object exists, but switched off and in no scene, so even a search that
    // includes inactive ones misses it.
    EXPECT_FALSE(first->maker->IsActive());
    EXPECT_FALSE(Scenes::Find<Sentry>(Inactive::Include));

    const Ref<Dial> clone = Content::Clone(*first, "Clone", KeptFor::Level);
    // The hook runs for the clone too, at a time when Second already has its value of 2.
    EXPECT_EQ(clone->nextValueAtLoad, 2);
    // `value++` changes the asset after handing out the old number: the first visit reads 3 and
    // leaves 4, and the second finds that 4, since the dial written in the room outlives the
    // room's objects.
    for (const int expected : {3, 4}) {
        Scenes::Load("test/room");
        RunFrames();
        EXPECT_EQ(Find<Sentry>("Guard")->dial->value++, expected);
    }
    // Kept for the level, the clone ended when another scene took its place.
    EXPECT_FALSE(clone);
    EXPECT_THROW(Content::Load<Dial>("test/maker"), Fault);
    EXPECT_THROW(Content::Load<Dial>("test/absent"), Fault);
}

TEST_F(ContentTest, CodeCanWalkAndReplaceReferences)
{
    struct Swapper : FieldWalker {
        // What is returned takes the place of the reference, so for any other field the target
        // must be handed back unchanged.
        Tracked* VisitReference(Tracked* target, Place place) override { return place.field == "dial" ? dial : target; }
        void VisitRecord(Described&, Place place) override { records.push_back(place.field); }

        Dial* dial = nullptr;
        std::vector<std::string_view> records;
    } swapper;
    Dial dial;
    swapper.dial = &dial;
    const Ref<Sentry> sentry = Content::Load<Sentry>("test/sentry");

    WalkFields(*sentry, swapper);
    // The template gives no dial, so this also shows that empty references are visited.
    EXPECT_EQ(sentry->dial, &dial);
    EXPECT_TRUE(sentry->eye);
    // The route has two stops, yet they are not reported as records.
    EXPECT_THAT(swapper.records, ElementsAre("habit"));
}

// Several texts open with `scale: 1`, which is correct and merely puts the mistake on the second
// line. `SELF` is replaced by the name of the case's own file, for the texts that extend or use
// themselves.
TEST_F(ContentTest, OneRunListsEveryErrorWithItsFileAndLine)
{
    // Each is a file whose second line is wrong.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"components:\n  Sentri: {}", "no class is called 'Sentri'"},
        {"components:\n  Dial: {}", "Dial is not a component"},
        {"components:\n  Sentry: {helth: 1}", "Sentry: no field is called 'helth'"},
        {"components:\n  Sentry: {health: 1.5}", "Sentry.health: expected a whole number, found '1.5'"},
        {"components:\n  Sentry: {mood: Glad}", "expected one of Calm, Cross, Asleep, found 'Glad'"},
        {"components:\n  Sentry: {eye: ./Nose}", "Sentry.eye: nothing is at './Nose'"},
        {"components:\n  Sentry: {eye: ../sentry}", "nothing is at '../sentry'"},
        {"components:\n  Sentry: {dial: test/none}", "no asset or template is called 'test/none'"},
        {"components:\n  Sentry: {dial: test/sentry}", "'test/sentry' has no Dial"},
        {"components:\n  Sentry: {dial: {value: 11}}", "the dial is past his health"},
        {"components:\n  Sentry: {habit: Dial}", "Dial is not a IHabit"},
        {"components:\n  Sentry: {habit: {seconds: 1}}", "'class' must say"},
        {"components:\n  Sentry: {route: [{wait: 1}]}", "Sentry.route: 'at' is required"},
        {"components:\n  Sentry: {onPoked: {call: Sentry.Heal}}", "no method is called 'Sentry.Heal'"},
        {"components:\n  Sentry: {onPoked: {call: Transform.SetActive}}", "needs its argument"},
        {"components:\n  Sentry: remove", "there is no Sentry to remove"},
        {"children:\n  Model/Hat: {}", "nothing is on the way to 'Model/Hat'"},
        {"children:\n  Child: {use: broken/SELF}", "extends or uses itself"},
        {"scale: 1\nextends: broken/SELF", "extends or uses itself"},
        {"class: Dial\nextends: broken/SELF", "extends itself"},
        {"scale: 1\nextends: test/none", "no template is called 'test/none'"},
        {"scale: 1\nposition: [1, 2]", "expected a list of 3 numbers, found a list of 2"},
        {"scale: 1\nlayer: Sky", "expected a layer's name or number"},
        {"scale: 1\nscale: 2", "'scale' is given twice"},
        {"scale: 1\nsize: 2", "an object has no 'size'"},
        {"scale: 1\nposition: [1, 2}", "did not find expected ',' or ']'"},
        {"objects:\n  A: {components: {Sentry: {eye: $level/B}}}", "nothing is at '$level/B'"},
    };
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto& [text, message] : cases) {
        // One matcher is added per round, so their count numbers the cases, from case0 on.
        const std::string name = fmt::format("case{}", expected.size());
        AddFile("broken/" + name, Replace(text, "SELF", name));
        expected.emplace_back(testing::AllOf(testing::StartsWith("broken/" + name + ".yaml:2: "), HasSubstr(message)));
    }

    Content::CheckEverything();
    std::vector<std::string> errors = TakeContentErrors();
    // The check covers other content too, so lines about other files are dropped. The rest must
    // match the cases one to one: a mistake that drew a second error would fail the test as well.
    std::erase_if(errors, [](const std::string& line) { return !line.starts_with("broken/"); });
    EXPECT_THAT(errors, testing::UnorderedElementsAreArray(expected));
}

TEST_F(ContentTest, ASceneThatIsLoadedBesideLevelsReachesIntoThemAndIsCheckedAgainstEach)
{
    AddFile("test/levels/good", "objects: {Rig: {children: {Eye: }}}");
    AddFile("test/levels/bad", "objects: {Rig: }");
    // `beside` names the folder whose levels this scene is played with, and `$level` starts a path
    // in such a level.
    AddFile("test/core", "beside: test/levels\nobjects: {Core: {components: {Sentry: {eye: $level/Rig/Eye}}}}");

    // The level has to be there first, and the additive load keeps it for `$level` to reach into.
    Scenes::Load("test/levels/good");
    Scenes::Load("test/core", LoadMode::Additive);
    RunFrames();
    EXPECT_EQ(Find<Sentry>("Core")->eye, Find<Transform>("Eye"));

    // The check tries the scene with the levels of the folder in turn: good has an Eye, bad does
    // not, and the error says which level lacks it.
    Content::CheckEverything();
    EXPECT_THAT(TakeContentErrors(), testing::Contains(HasSubstr("'$level/Rig/Eye' in test/levels/bad")));

    // Anything but a folder's name would have the check build the scene beside every file of the content.
    AddFile("test/astray_list", "beside: [test/levels]\nobjects: {}");
    AddFile("test/astray_blank", "beside: ''\nobjects: {}");
    Content::CheckEverything();
    // A superset, as the missing Eye in test/levels/bad is still there to be reported too.
    EXPECT_THAT(
        TakeContentErrors(),
        testing::IsSupersetOf({HasSubstr("astray_list.yaml:1: beside names the folder of the levels, not a list"),
                               HasSubstr("astray_blank.yaml:1: beside names the folder of the levels, not ''")}));
}

TEST_F(ContentTest, ALevelPlayedLongAgoIsBuiltAgainAsItWasWithTheSameAssetsWrittenInIt)
{
    AddFile("test/levels/first", R"(
        objects:
          Post: {components: {Sentry: {health: 7, dial: {class: Dial, value: 2}, eye: /Post/Lamp}}, children: {Lamp: }})");
    for (int other = 0; other < 6; ++other) {
        AddFile(fmt::format("test/levels/other{}", other), "objects: {Yard: }");
    }

    Scenes::Load("test/levels/first");
    RunFrames();
    const Ref<Dial> dial = Find<Sentry>("Post")->dial;
    // Six loads in between put the first level well behind, and `dial` is held meanwhile to
    // compare with later.
    for (int other = 0; other < 6; ++other) {
        Scenes::Load(fmt::format("test/levels/other{}", other));
        RunFrames();
    }
    Scenes::Load("test/levels/first");
    RunFrames();
    const Ref<Sentry> again = Find<Sentry>("Post");
    EXPECT_EQ(again->health, 7);
    // The dial is the very asset of the first visit, while `eye` must have been resolved again, to
    // the Lamp that stands in the scene now.
    EXPECT_EQ(again->dial, dial);
    EXPECT_EQ(again->eye, Find<Transform>("Lamp"));
    EXPECT_TRUE(TakeContentErrors().empty());
}

TEST_F(ContentTest, ASceneWithErrorsNeverWakes)
{
    LoadObjects("Guard: {components: {Sentry: {helth: 3}}}");
    // One misspelt field is enough to keep the object switched off, though it is built and can be
    // found.
    EXPECT_FALSE(Find("Guard")->IsActive());
    EXPECT_EQ(TakeContentErrors().size(), 1U);
}

}  // namespace
}  // namespace nightjar
