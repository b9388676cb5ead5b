/*
 * Checks how a figure changes its skin, either by a new mesh on the same bones or by a whole new
 * model with its own bones, weapon and aimer. The tests load a host, put skins on it by name, and
 * see which parts survive, which are replaced and how often the change event is raised. Parts are
 * held as Ref, which turns false once its object is destroyed, so a plain truth check tells old
 * from new.
 */
#include "engine/animation/aim_solver.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/layers.h"
#include "support/game_test.h"
#include "units/skins/basic_skin_so.h"
#include "units/skins/enemy_skin_host.h"
#include "units/skins/full_skin_change.h"
#include "units/skins/player_skin_host.h"

namespace nightjar {

namespace {

using testing::HasSubstr;

class SkinChangeTest : public GameTest {
protected:
    // The default names a template, the model that a later mesh change can go back to. Passing
    // other fields replaces it, so an empty string leaves the host without one.
    void Load(std::string_view hostFields = "hostTemplate: enemies/models/watchman")
    {
        LoadObjects(fmt::format(R"(
Guard:
  use: enemies/models/watchman
  position: [3, 0, 2]
  components: {{Animator: {{graph: animation/enemy}}, EnemySkinHost: {{{}}}}})",
                                hostFields));
        host = Find<EnemySkinHost>("Guard");
        host->EventSkinChanged.Add(this, [this] { ++changes; });
    }

    void Wear(std::string_view skin)
    {
        Content::Load<BasicSkinSO>(fmt::format("enemies/skins/{}", skin))->SetSkinTo(host);
    }
    std::string MeshId() const { return host->BodyRenderer()->GetMesh()->Id(); }

    Ref<EnemySkinHost> host;
    int changes = 0;
};

TEST_F(SkinChangeTest, AMeshChangeKeepsTheBones)
{
    Load();
    const Ref<RigidBody> hips = host->RootBone();
    Wear("Female");
    RunFrames();

    EXPECT_EQ(MeshId(), "figures/bodies/guard_woman");
    // Still alive, so the mesh was swapped without rebuilding the skeleton.
    EXPECT_TRUE(hips);
    EXPECT_EQ(changes, 1);
}

TEST_F(SkinChangeTest, AFullChangeReplacesEveryPartAndTheNewOnesMove)
{
    Load();
    const List<Ref<Component>> old{host->BodyRenderer(), host->RootBone(), host->Aimer(), host->WeaponRB()};
    Wear("Watchwoman");
    // The new body stays hidden at first and shows within the next two frames.
    EXPECT_FALSE(host->BodyRenderer()->IsEnabled());
    RunFrames(2);

    EXPECT_TRUE(host->BodyRenderer()->IsEnabled());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(MeshId(), "figures/bodies/guard_woman");
    for (const Ref<Component>& part : old) {
        EXPECT_FALSE(part);
    }
    EXPECT_EQ(host->RootBone()->GetTransform().Parent(), &host->GetTransform());
    // The hit bone must belong to the new skeleton; one from the old model would no longer follow
    // the body.
    EXPECT_TRUE(host->BodyRenderer()->Bones().Contains(host->HitBone()->GetTransform()));

    const Vec3 chest = host->HitBone()->GetTransform().Position();
    RunFor(0.7f);
    // A changed chest position shows that the animation drives the new bones.
    EXPECT_NE(host->HitBone()->GetTransform().Position(), chest);
}

TEST_F(SkinChangeTest, AMeshChangeGoesBackToTheStartingModelOnce)
{
    Load();
    Wear("Watchwoman");
    const Ref<RigidBody> borrowed = host->RootBone();
    Wear("Male");
    const Ref<RigidBody> restored = host->RootBone();
    // Repeated while the starting model is already back. Restored must survive this, so the model
    // is not built a second time.
    Wear("Male");
    RunFrames(2);

    EXPECT_FALSE(borrowed);
    EXPECT_TRUE(restored);
    EXPECT_EQ(MeshId(), "figures/bodies/guard");
    // One renderer left means that the borrowed model is gone and not just hidden.
    EXPECT_EQ(host->GetAllInChildren<SkinnedRenderer>().Count(), 1);
}

TEST_F(SkinChangeTest, WithNothingToGoBackToAMeshChangeIsRefused)
{
    Load("");
    Wear("Watchwoman");
    Wear("Male");

    EXPECT_EQ(MeshId(), "figures/bodies/guard_woman");
    // The one change is the full one; the refused change raises no event.
    EXPECT_EQ(changes, 1);
}

TEST_F(SkinChangeTest, AHostOfAnotherKindIsAFault)
{
    AddFile("test/plain", "{extends: figures/figure, components: {CharacterSkinHost: {bodyRenderer: ./Body}}}");
    Load();
    // This template carries a CharacterSkinHost where the guard has an EnemySkinHost, so its parts
    // cannot be matched.
    const FullSkinChange change(Content::Load<SkinHost>("test/plain"));
    EXPECT_THAT([&] { change.ChangeSkinOf(host); }, testing::ThrowsMessage<Fault>(HasSubstr("Wrong object subtype")));
}

TEST_F(SkinChangeTest, OnAMenuANewModelMovesToTheInterfaceLayer)
{
    Load("asUI: true");
    Wear("Watchwoman");

    EXPECT_EQ(host->BodyRenderer()->GetObject().Layer(), Layers::Named("UI"));
    EXPECT_EQ(host->WeaponRenderer()->GetObject().Layer(), Layers::Named("UI"));
}

TEST_F(SkinChangeTest, NotedAnchorsGoBackOnTheJointsThatAreLeft)
{
    Load();
    const Ref<Joint> waist = Find<Joint>("Chest");
    const Vec3 anchor = waist->Anchor();
    FullSkinChange change;
    change.JointInit(host);
    waist->SetAnchor(kUp);
    // One joint disappears between noting and restoring. JointFix has to pass over it and still
    // put back the waist's anchor; the frames in between let the destruction take effect.
    Destroy(Find("ShinL"));
    RunFrames();

    change.JointFix();
    EXPECT_EQ(waist->Anchor(), anchor);
}

TEST_F(SkinChangeTest, TheFirstPlaceOfABodyPartCountsEvenIfItIsEmpty)
{
    LoadObjects(R"(
Hero:
  use: figures/figure
  components:
    PlayerSkinHost:
      bodyRenderer: ./Body
      places: [{bodyPart: HandL, root: ./**/HandL}, {bodyPart: HandR}, {bodyPart: HandR, root: ./**/HandR}])");
    const Ref<PlayerSkinHost> hero = Find<PlayerSkinHost>("Hero");

    // The mirror of HandR is HandL, which has a root.
    EXPECT_EQ(hero->GetRoot(PlayerSkinHost::SymmetricRoot(BodyPart::HandR)), Find<Transform>("HandL"));
    // HandR is listed twice, first without a root. The first entry decides, so the filled one
    // after it is not used; Head is not listed and gives null too.
    EXPECT_FALSE(hero->GetRoot(BodyPart::HandR));
    EXPECT_FALSE(hero->GetRoot(BodyPart::Head));
}

}  // namespace

}  // namespace nightjar
