/*
 * Carries a shot from its launch through homing or straight flight to its strikes, bounces and
 * end. GeneralUpdate refreshes the direction, tests the reach of a held target or else the
 * lifetime, and looks for walls last; trigger contacts handle breakables and, with no target held,
 * touched bodies. Both ways of hitting a body meet in DestroyTarget, after which OnTargetHit picks
 * the next target, straight flight, clinging or hiding. Clinging and hiding both pass through
 * EndFlight.
 */
#include "player/projectiles/player_projectile.h"

#include "engine/particles/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/time.h"
#include "foundation/rendering/shader_utils.h"
#include "player/breakables/breakable.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/character/player_target_unit.h"
#include "player/weapons/targeting/hittable_targeter.h"
#include "units/body/damageable.h"
#include "units/model/enemy_collection.h"
#include "units/perception/noise_silencer.h"
#include "units/perception/noise_transmitter.h"

namespace nightjar {
namespace {

constexpr float kBreakImpulse = 3;
constexpr float kWallLookAhead = 1.2f;  // times a frame's flight
constexpr float kWallGap = 0.1f;        // metres left between it and a wall that it has hit
constexpr float kBoneRayBack = 1;       // metres behind it that the search for a bone begins
constexpr float kBoneRayLength = 2.3f;
constexpr float kClingTime = 5;
constexpr float kBareRemovalDelay = 0.1f;  // for one that has no model to hide
constexpr float kTrailFadeTime = 0.5f;
constexpr float kTrailFadePerFrame = 0.8f;

bool IsPartOfPlayer(const Collider& collider)
{
    const int characterLayer = Layers::Named("Character");
    const Ref<Character> player = GameConnector::Player();
    for (Ref<Transform> part = collider.GetTransform(); part; part = part->Parent()) {
        if (part->GetObject().Layer() == characterLayer) {
            return player && &part->GetObject() == &player->GetObject();
        }
    }
    return false;
}

void ClearAlmostKilled(Ref<IHittable> hittable)
{
    const Ref<Damageable> body = hittable.As<Damageable>();
    const Ref<EnemyCollection> enemies = EnemyCollection::Instance();
    if (enemies && body && body->GetEnemyFSM()) {
        enemies->DeleteFromAlmostKilled(body->GetEnemyFSM());
    }
}

Gradient Faded(const Gradient& colors, float factor)
{
    std::vector<Gradient::Key> keys = colors.Keys();
    for (Gradient::Key& key : keys) {
        key.color.a *= factor;
    }
    return Gradient(std::move(keys));
}

}  // namespace

NIGHTJAR_CLASS(PlayerProjectile);

void PlayerProjectile::Describe(Type<PlayerProjectile>& type)
{
    type.Extends<DirectionOrTargetProjectile>();
    type.Field("speed", &PlayerProjectile::speed);
    type.Field("damage", &PlayerProjectile::damage);
    type.Field("depthInsideEnemies", &PlayerProjectile::depthInsideEnemies);
    type.Field("depthInsideWalls", &PlayerProjectile::depthInsideWalls);
    type.Field("stayInWalls", &PlayerProjectile::stayInWalls);
    type.Field("launchLocAng", &PlayerProjectile::launchLocAng);
    type.Field("launchScaleIncrease", &PlayerProjectile::launchScaleIncrease);
    type.Field("visualMR", &PlayerProjectile::visualMR);
    type.Field("visualMRs", &PlayerProjectile::visualMRs);
    type.Field("enableOnLaunch", &PlayerProjectile::enableOnLaunch);
    type.Field("disableOnLaunch", &PlayerProjectile::disableOnLaunch);
    type.Field("outline", &PlayerProjectile::outline);
    type.Field("wallCollisionEffect", &PlayerProjectile::wallCollisionEffect);
    type.Field("wallsMask", &PlayerProjectile::wallsMask);
    type.Field("enemyBonesMask", &PlayerProjectile::enemyBonesMask);
    type.Field("wallBounceN", &PlayerProjectile::wallBounceN);
    type.Field("bouncesN", &PlayerProjectile::bouncesN);
    type.Field("bounceDistance", &PlayerProjectile::bounceDistance);
    type.Field("bulletLifetime", &PlayerProjectile::bulletLifetime);
    type.Field("canFail", &PlayerProjectile::canFail);
    type.Field("piercingThroughWalls", &PlayerProjectile::piercingThroughWalls);
    type.Field("piercingThroughEnemies", &PlayerProjectile::piercingThroughEnemies);
    type.Field("hitImpulse", &PlayerProjectile::hitImpulse);
    type.Field("hitDistance", &PlayerProjectile::hitDistance);
    type.Rule(&PlayerProjectile::CheckAuthoring);
}

void PlayerProjectile::CheckAuthoring(Complaints& complaints) const
{
    // Once the homing transform is gone, GetTargetPosition answers with a point one second ahead,
    // so its distance is the flight speed. At a speed of 0.1 and a hitDistance of 0.12 that point
    // would already be in reach, and the shot would strike a target that is not there.
    if (speed <= hitDistance) {
        complaints.push_back("speed must be above hitDistance");
    }
    if (wallsMask == LayerMask()) {
        complaints.push_back("wallsMask is empty, so nothing would ever stop it");
    }
}

void PlayerProjectile::LaunchToTarget(Vec3 myPos, Ref<IHittable> tar, float impulse)
{
    // The direction is read only when tar is null, so zero serves here; tar must be set, or the
    // shot would be launched with no direction.
    Launch(tar, myPos, Vec3(0), impulse);
}

void PlayerProjectile::LaunchToDirection(Vec3 myPos, Vec3 direction, Ref<IHittable> spared, float impulse)
{
    avoidToHit = spared;
    Launch(Ref<IHittable>(), myPos, direction, impulse);
}

void PlayerProjectile::Launch(Ref<IHittable> tar, Vec3 from, Vec3 direction, float impulse)
{
    // Survives the homing launch below, because the base calls its own SetTarget there and not the
    // override, which would clear this field.
    targetHittable = tar;
    hitImpulse = impulse;
    startPos = from;

    Transform& transform = GetTransform();
    transform.SetParent(nullptr);
    transform.SetPosition(startPos);
    transform.SetLocalScale(transform.LocalScale() * launchScaleIncrease);

    const Ref<Object> player = GameConnector::Player()->GetObject();
    if (tar) {
        const auto [homeOn, shift] = HittableTargeter::GetTransformAndShift(tar);
        Launch(player, homeOn, shift, speed);
    } else {
        Launch(player, direction, speed);
    }

    if (visualMR) {
        visualMR->OwnMaterial()->SetShader(ShaderUtils::GetSimpleToonShader());
    }
    if (enableOnLaunch) {
        enableOnLaunch->SetActive(true);
    }
    if (disableOnLaunch) {
        disableOnLaunch->SetActive(false);
    }
    rb = Get<RigidBody>();
    rot0 = FromEuler(launchLocAng);
    transform.SetRotation(LookRotation(GetFlightDirection()) * rot0);
}

void PlayerProjectile::SetTargets(List<Ref<IHittable>> chain)
{
    // The chain must not be empty, as its front is read at once. OnTargetHit and ReleaseTargets
    // both take that front to be the current target.
    targets = std::move(chain);
    SetTarget(targets.front());
}

void PlayerProjectile::SetTarget(Ref<IHittable> hittable)
{
    const auto [homeOn, shift] = HittableTargeter::GetTransformAndShift(hittable);
    SetTarget(homeOn, shift);
    // Assigned last, because the overload called above clears it.
    targetHittable = hittable;
}

void PlayerProjectile::SetTarget(Ref<Transform> homeOn, Vec3 shift)
{
    // With no hittable held, HasTarget is false: arrival strikes nothing, and lifetime, walls and
    // touched bodies count.
    targetHittable = nullptr;
    targetStruck = false;
    DirectionOrTargetProjectile::SetTarget(homeOn, shift);
}

void PlayerProjectile::ApplyModification(ProjectileModifyType modifyType, const ModifyData& data)
{
    switch (modifyType) {
    case ProjectileModifyType::FlightSpeed:
        SetFlightSpeed(std::get<float>(data));
        break;
    case ProjectileModifyType::WallBounceN:
        wallBounceN = std::get<int>(data);
        break;
    case ProjectileModifyType::BouncesN:
        bouncesN = std::get<int>(data);
        break;
    case ProjectileModifyType::BounceDistance:
        bounceDistance = std::get<float>(data);
        break;
    case ProjectileModifyType::StayInWalls:
        stayInWalls = IsSwitchedOn(data);
        break;
    case ProjectileModifyType::PiercingThroughWalls:
        piercingThroughWalls = IsSwitchedOn(data);
        break;
    case ProjectileModifyType::PiercingThroughEnemies:
        piercingThroughEnemies = IsSwitchedOn(data);
        break;
    case ProjectileModifyType::FlightTime:
        bulletLifetime = std::get<float>(data);
        break;
    default:
        throw Fault("modifyType is out of range for this projectile");
    }
}

/// A target that is destroyed in mid-flight still counts.
bool PlayerProjectile::HasTarget() const
{
    return targetHittable.GetIdentity() != Identity{};
}

void PlayerProjectile::GeneralUpdate(float deltaTime)
{
    tarDir = GetFlightDirection();
    // Runs down during homing too, though it is acted on only without a target: a shot that
    // pierces late may expire on its next update.
    bulletLifetime -= deltaTime;
    if (HasTarget()) {
        StrikeIfInReach(deltaTime);
    } else if (bulletLifetime < 0) {
        DisableProjectile();
    }
    // The strike or the expiry above may have ended the flight, and a wall must not end it a
    // second time.
    if (IsFlying()) {
        WallCollisionUpdate(deltaTime);
    }
}

void PlayerProjectile::FlightUpdate(float deltaTime)
{
    DirectionOrTargetProjectile::FlightUpdate(deltaTime);
    // Relies on the base update turning the nose to the flight afresh; otherwise rot0 would pile
    // up frame by frame.
    GetTransform().SetRotation(GetTransform().Rotation() * rot0);
}

void PlayerProjectile::StrikeIfInReach(float deltaTime)
{
    const Vec3 way = WithY(GetTargetPosition() - GetTransform().Position(), 0);
    // Height is ignored, and the reach grows by a frame's flight so that a fast shot does not step
    // over its target: at 20 m/s and 0.02 s it is 0.12 + 0.4 = 0.52 m. A PlayerTargetUnit is homed
    // on but not struck.
    if (Length(way) >= hitDistance + FlightSpeed() * deltaTime || targetHittable.As<PlayerTargetUnit>()) {
        return;
    }
    const Ref<Damageable> body = targetHittable.As<Damageable>();
    if (!body || isEligible(*body, true)) {
        // Set before the strike, since OnTargetHit may pick the next target, which resets the
        // flag, or end the flight, after which ReleaseTargets reads it.
        targetStruck = true;
        DestroyTarget(Normalized(way), targetHittable);
    }
}

bool PlayerProjectile::isEligible(const Damageable& body, bool mainTarget) const
{
    return IsAimedAt(body.GetRole()) && (mainTarget || (avoidToHit != &body && body.IsEnabled()));
}

void PlayerProjectile::DestroyTarget(Vec3 hitDir, Ref<IHittable> struck)
{
    const Vec3 impulse = Normalized(hitDir) * hitImpulse;
    if (const Ref<Damageable> body = struck.As<Damageable>()) {
        if (damage > 0) {
            body->DoDamage(damage, -hitDir, impulse);
        }
        if (!NoiseSilencer::silentKilling) {
            NoiseTransmitter::Instance()->RaiseNoise(body->GetTransform().Position(), struck);
        }
    } else if (const Ref<Breakable> breakable = struck.As<Breakable>()) {
        breakable->Break(GetTransform().Position(), impulse);
    }
    // Raised before OnTargetHit, whose choice therefore overrides a course that a listener sets
    // here. The boomerang turns home in its listener and has to do so again in its own
    // OnTargetHit.
    EventHit.Raise(this, struck);
    OnTargetHit(hitDir);
}

void PlayerProjectile::OnTargetHit(Vec3 hitDir)
{
    // The front is the one just struck, so a next one exists only above 1: from A, B the shot
    // drops A and homes on B, and with B alone the rules below decide.
    if (targets.Count() > 1) {
        targets.RemoveAt(0);
        SetTarget(targets.front());
    } else if (piercingThroughEnemies) {
        targetHittable = nullptr;
        SetConstantFlightDirection(Normalized(WithY(hitDir, 0)));
    } else if (const std::optional<RayHit> bone = FindBoneToClingIn(hitDir)) {
        // The search comes after the damage, so a body that this strike killed can be clung to,
        // while a survivor leaves the shot to be hidden.
        ClingProjectile(bone->point - Normalized(hitDir) * depthInsideEnemies, bone->collider->GetTransform());
    } else {
        DisableProjectile();
    }
}

/// Only the dead have bones to find: those of the living are switched off.
std::optional<RayHit> PlayerProjectile::FindBoneToClingIn(Vec3 hitDir) const
{
    if (!stayInWalls) {
        return std::nullopt;
    }
    // Covers from 1 m behind the shot to 1.3 m ahead, so a bone that it has already entered is
    // still met from outside.
    const Ray ray(GetTransform().Position() - Normalized(hitDir) * kBoneRayBack, hitDir);
    const std::optional<RayHit> bone = Physics::CastRay(ray, kBoneRayLength, enemyBonesMask);
    return bone && !IsPartOfPlayer(*bone->collider) ? bone : std::nullopt;
}

void PlayerProjectile::WallCollisionUpdate(float deltaTime)
{
    if (HasTarget() && !canFail) {
        return;
    }
    const Ray ahead(GetTransform().Position(), tarDir);
    const std::optional<RayHit> wallHit =
        Physics::CastRay(ahead, FlightSpeed() * deltaTime * kWallLookAhead, wallsMask);
    // OnWallHit is asked before piercing is, so a piercing shot still uses up its bounces first.
    if (!wallHit || OnWallHit(*wallHit) || piercingThroughWalls) {
        return;
    }
    if (stayInWalls) {
        // Measured from the wall, not from the shot, which OnWallHit may just have set back by
        // kWallGap.
        ClingProjectile(wallHit->point - ahead.direction * depthInsideWalls, nullptr);
    } else {
        DisableProjectile();
    }
    EventHit.Raise(this, nullptr);
}

bool PlayerProjectile::OnWallHit(const RayHit& wall)
{
    const bool bounces = wallBounceN > 0;
    // One that is to pass through is left where it is: set back each frame, a slow one would never get there.
    if (bounces || !piercingThroughWalls) {
        GetTransform().SetPosition(wall.point - Normalized(tarDir) * kWallGap);
    }
    if (!bounces) {
        return false;
    }
    --wallBounceN;
    // Mirrored before the next call ends any homing, after which GetFlightDirection would give the
    // stored direction instead of the one being flown.
    tarDir = MirroredDirection(wall.normal);
    SetConstantFlightDirection(tarDir);
    ReleaseTargets();
    return true;
}

Vec3 PlayerProjectile::MirroredDirection(Vec3 wallNormal) const
{
    // Both vectors are flattened first, so a sloping wall does not send the shot up or down.
    // Flying (0.6, 0, 0.8) into a wall with normal (-1, 0, 0) gives (-0.6, 0, 0.8).
    return Normalized(Reflect(WithY(GetFlightDirection(), 0), Normalized(WithY(wallNormal, 0))));
}

void PlayerProjectile::OnTriggerCollision(Collider& other)
{
    tarDir = GetFlightDirection();
    if (const Ref<Breakable> breakable = other.Get<Breakable>(); breakable && OnBreakableHit(*breakable)) {
        return;
    }
    // A shot with a target passes through the bodies on its way, though the breakables above still
    // break.
    if (HasTarget()) {
        return;
    }
    if (const Ref<Damageable> body = other.Get<Damageable>(); body && OnDamageableHit(*body)) {
        return;
    }
    if (const Ref<Character> character = other.Get<Character>()) {
        OnPlayerHit(*character);
    }
}

bool PlayerProjectile::OnBreakableHit(Breakable& breakable)
{
    if (!breakable.ShouldBreak(BreakSource::FromShooting)) {
        return false;
    }
    breakable.Break(GetTransform().Position(), tarDir * kBreakImpulse);
    if (!NoiseSilencer::silentWalking) {
        NoiseTransmitter::Instance()->RaiseNoise(GetTransform().Position());
    }
    // The flight goes on: a breakable met by touch neither stops the shot nor raises EventHit.
    return true;
}

bool PlayerProjectile::OnDamageableHit(Damageable& body)
{
    if (isEligible(body, false)) {
        DestroyTarget(tarDir, body);
    }
    // True also for a body that it may not strike, so such a body is flown through and not tested
    // as the hero.
    return true;
}

bool PlayerProjectile::OnPlayerHit(Character& /*character*/)
{
    return true;
}

void PlayerProjectile::ClingProjectile(Vec3 position, Ref<Transform> holder)
{
    GetTransform().SetPosition(position);
    EndFlight();
    if (holder) {
        GetTransform().SetParent(holder);
    }
    Destroy(GetObject(), kClingTime);
}

void PlayerProjectile::DisableProjectile()
{
    StartRoutine(FadeTrail());
    HideModel();
    EndFlight();
    if (wallCollisionEffect) {
        wallCollisionEffect->GetObject().SetActive(true);
        wallCollisionEffect->Play();
    }
}

void PlayerProjectile::EndFlight()
{
    if (outline) {
        outline->SetActive(false);
    }
    // Its trigger goes too: left on, it would be in the way of later shots' rays.
    if (const Ref<Collider> trigger = Get<Collider>()) {
        trigger->SetEnabled(false);
    }
    Destroy(rb);
    SetEnabled(false);
}

void PlayerProjectile::HideModel()
{
    if (visualMR) {
        visualMR->SetEnabled(false);
        return;
    }
    for (const Ref<Renderer>& renderer : visualMRs) {
        renderer->SetEnabled(false);
    }
    if (visualMRs.empty()) {
        Destroy(GetObject(), kBareRemovalDelay);
    }
}

Routine PlayerProjectile::FadeTrail()
{
    const Ref<TrailRenderer> trail = GetInChildren<TrailRenderer>(Inactive::Include);
    for (float seconds = 0; trail && seconds < kTrailFadeTime; seconds += Time::Delta()) {
        // Each frame keeps 80% of the opacity, so ten frames leave about 11%; the half second only
        // bounds the loop, which also ends if there is no trail.
        trail->colors = Faded(trail->colors, kTrailFadePerFrame);
        co_await NextFrame();
    }
}

/// Lets the hero attack again those whom it was meant for and will now never reach.
void PlayerProjectile::ReleaseTargets() const
{
    // A struck target is left alone, and the loop below skips index 0 because that is this same
    // current target. With A, B, C and A struck, the chain is B, C: B is freed here and C in the
    // loop.
    if (!targetStruck) {
        ClearAlmostKilled(targetHittable);
    }
    for (int later = 1; later < targets.Count(); ++later) {
        ClearAlmostKilled(targets[later]);
    }
}

}  // namespace nightjar
