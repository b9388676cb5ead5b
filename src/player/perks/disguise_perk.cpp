/*
 * Lets the hero wear the body of a killed enemy for a limited time. A kill puts the enemy into
 * `availableEnemyBodies` after a delay, and OnFrame() either looks there for one in reach or,
 * while disguised, runs the time down. Disguise() swaps the looks and starts the ring;
 * Undisguise(), called when the time is up or the hero is hurt, clears the flag and plans
 * Redress(), which gives him his own look again. `disguised` therefore changes before his look
 * does, and in that gap he can already put on another body.
 */
#include "player/perks/disguise_perk.h"

#include "engine/content/content.h"
#include "engine/models/model.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/time.h"
#include "foundation/rendering/shader_utils.h"
#include "meta/heroes/hero_manager.h"
#include "meta/heroes/hero_so.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "player/visuals/player_color_changer.h"
#include "ui/hud/ui_timer_manager.h"
#include "ui/overhead/overhead_text.h"
#include "units/bosses/boss_base_fsm.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"
#include "units/skins/basic_skin_so.h"
#include "units/skins/enemy_skin_host.h"
#include "units/skins/mesh_mat_skin_change.h"
#include "units/skins/player_skin_host.h"

#include <fmt/format.h>

namespace nightjar {

namespace {

constexpr int kTextPriority = 5;
constexpr float kTextOverstay = 0.3f;  // seconds past the end of the disguise
constexpr int kRedressShare = 6;       // of the delay before a body can be worn
constexpr int kCountdownFrames = 2;
constexpr int kLookoutFrames = 3;
constexpr float kCloudSeconds = 2;
constexpr std::string_view kBodies = "figures/bodies";

}  // namespace

NIGHTJAR_CLASS(DisguisePerk);

void DisguisePerk::Describe(Type<DisguisePerk>& type)
{
    type.Extends<PlayerItem>();
    type.Field("redressDelay", &DisguisePerk::redressDelay).Required();
    type.Field("disguiseActivationRange", &DisguisePerk::disguiseActivationRange).Required();
    type.Field("disguiseLifeTime", &DisguisePerk::disguiseLifeTime).Required();
    type.Field("disguiseStartedEffect", &DisguisePerk::disguiseStartedEffect).Required();
    type.Field("disguiseEndedEffect", &DisguisePerk::disguiseEndedEffect).Required();
    type.Field("nakedSkin", &DisguisePerk::nakedSkin).Required();
    type.Field("timerColor", &DisguisePerk::timerColor).Required();
    type.Field("timerBarColor", &DisguisePerk::timerBarColor).Required();
    type.Field("disguised", &DisguisePerk::disguised);
    type.Field("disguisedTimer", &DisguisePerk::disguisedTimer);
    type.Rule(&DisguisePerk::CheckAuthoring);
}

void DisguisePerk::CheckAuthoring(Complaints& complaints) const
{
    if (!ShaderUtils::GetSilhouetteToonShader()) {
        complaints.emplace_back("a disguised hero needs the toon shader with a silhouette");
    }
    // The hero wears a guard's body on his own bones, so all bodies must be made for one skeleton.
    Ref<Object> skeleton;
    // The first body sets the skeleton by which the others are measured. With skeletons A, A, B
    // the third body is named; with B, A, A the second and the third are, though the first is the
    // odd one.
    for (const std::string& id : Content::IdsIn(kBodies)) {
        const Ref<Model> body = Content::Load<Model>(id);
        if (!skeleton) {
            skeleton = body->Skeleton();
        } else if (body->Skeleton() != skeleton) {
            complaints.push_back(fmt::format("{} is not made for the skeleton of the other bodies", id));
        }
    }
}

void DisguisePerk::OnStart()
{
    player = GameConnector::Player();
    timerText = player->GetInChildren<OverheadText>(Inactive::Include);
    playerColorChanger = player->Get<PlayerColorChanger>();
    EnemyCollection::Instance()->EventEnemyKill.Add(this, &DisguisePerk::OnEnemyKill);
    GameConnector::PlayerStats()->EventDamage.Add(this, &DisguisePerk::Undisguise);
}

void DisguisePerk::OnEnemyKill(Ref<EnemyFSM> enemy)
{
    // A boss's body is never worn.
    if (enemy.As<BossBaseFSM>()) {
        return;
    }
    // The enemy joins the list only when the delay is over, so TryDisguise() needs no check of its
    // own for how long a body has lain. The perk may be gone by then, hence the test inside.
    SingletonTimer::AddTimer(redressDelay, [perk = Ref<DisguisePerk>(this), enemy] {
        if (perk) {
            perk->availableEnemyBodies.emplace_back(enemy);
        }
    });
}

void DisguisePerk::OnFrame()
{
    if (disguised) {
        // The time is taken off before the test, so the disguise ends on the first frame that
        // brings it below zero. The text is renewed on even frames only.
        disguisedTimer -= Time::Delta();
        if (disguisedTimer < 0) {
            Undisguise();
        } else if (Time::Frame() % kCountdownFrames == 0) {
            ShowTimeLeft();
        }
    } else if (Time::Frame() % kLookoutFrames == 0) {
        TryDisguise();
    }
}

void DisguisePerk::ShowTimeLeft()
{
    // The text is given the whole remaining time plus the overstay, not just the two frames until
    // the next call. With 4.6 seconds left it shows 5 and would stay for 4.9.
    timerText->SetText(kTextPriority, std::to_string(RoundToInt(disguisedTimer)) + " ", timerColor,
                       disguisedTimer + kTextOverstay);
}

void DisguisePerk::TryDisguise()
{
    const Vec3 hero = player->GetTransform().Position();
    // The first body in reach wins, not the nearest. Height is left out of the distance: a body 3
    // m across, 4 m ahead and 2 m below counts as 5 m away. The loop must end once a body is
    // removed, since the removal changes the list it walks.
    for (const Ref<EnemyFSM>& body : availableEnemyBodies) {
        // A body that has gone with its object is passed over.
        if (body && Length(WithY(body->HitBone()->Position() - hero, 0)) < disguiseActivationRange) {
            const Ref<EnemyFSM> worn = body;  // the list closes up over the one removed
            availableEnemyBodies.Remove(worn);
            Disguise(worn);
            return;
        }
    }
}

void DisguisePerk::Disguise(Ref<EnemyFSM> body)
{
    disguised = true;
    disguisedTimer = disguiseLifeTime;
    // Were the hero's own look still on its way back, it would undress him now.
    if (redressTimer) {
        redressTimer->finished = true;
    }

    const Ref<PlayerSkinHost> hero = GameConnector::GetPlayerSkinHost();
    // The mesh and the materials are taken from the body before it gets `nakedSkin`; the other way
    // round the hero would put on the naked look.
    const Ref<SkinnedRenderer> worn = body->GetSkinHost()->BodyRenderer();
    MeshMatSkinChange(worn->GetMesh(), worn->Materials()).ChangeSkinOf(hero);
    nakedSkin->SetSkinTo(body->GetSkinHost());
    // The shader is set after the change of skin, so that it lands on the material the hero wears
    // from now on.
    hero->BodyRenderer()->OwnMaterial()->SetShader(ShaderUtils::GetSilhouetteToonShader());

    PlayEffect(disguiseStartedEffect, player->GetTransform());
    PlayEffect(disguiseStartedEffect, body->HitBone());

    // A ring is still there if he changes from one disguise straight into the next, because the
    // Redress() that would have ended its timer was called off above.
    if (uiTimer) {
        Destroy(uiTimer->GetObject());
    }
    // The callback is empty because this timer only feeds the ring. `disguisedTimer` is what ends
    // the disguise, so both start from the same lifetime.
    disguiseTimerVisual = SingletonTimer::AddTimer(disguiseLifeTime, {});
    const Vec3 offset = timerText->GetIconTransform()->Position() - player->GetTransform().Position();
    uiTimer = UITimerManager::AddTimer(player->GetTransform(), offset, disguiseTimerVisual);
    uiTimer->SetupVisual(true, false, true, timerBarColor);
}

void DisguisePerk::Undisguise()
{
    // Every hit on the hero comes here, also while he wears his own look. Without this test each
    // one would plan another Redress(), with its effect.
    if (!disguised) {
        return;
    }
    disguised = false;
    // The own look returns after a sixth of the body delay: with a `redressDelay` of 3 seconds,
    // after half a second. The handle is kept so that Disguise() can call it off.
    redressTimer = SingletonTimer::AddTimer(redressDelay / kRedressShare, [perk = Ref<DisguisePerk>(this)] {
        if (perk) {
            perk->Redress();
        }
    });
}

void DisguisePerk::Redress()
{
    HeroManager::Instance()->GetSelectedHero()->CurrentSkin().SetWithoutWeapon(GameConnector::GetPlayerSkinHost());
    playerColorChanger->RefreshColor();
    PlayEffect(disguiseEndedEffect, player->GetTransform());
    timerText->Clear();
    // After a hit the ring's timer still has time to run, so it is ended by hand. The text above
    // is cleared for the same reason.
    disguiseTimerVisual->finished = true;
}

void DisguisePerk::PlayEffect(Ref<ParticleSystem> effect, Ref<Transform> parent) const
{
    // A copy is played under the parent, so it moves along with it, and the authored effect itself
    // stays untouched. The copy is destroyed after two seconds.
    const Ref<ParticleSystem> cloud = Instantiate(effect, {.parent = parent});
    cloud->Play();
    Destroy(cloud->GetObject(), kCloudSeconds);
}

}  // namespace nightjar
