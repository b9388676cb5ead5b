/*
 * Runs one emitter: it gives birth to particles, moves them, drops the finished ones and submits
 * the rest for drawing. PlayAlone resets the clock and enlists the system; each Advance then moves
 * the living, lets Emit spawn new ones and erases those past their lifetime. Particles are kept in
 * the world, or in the object's space if the system is local, and Spawn, Submit and the bounds
 * must agree on which. Play, Stop and Clear reach the systems below this one too, while enabling
 * and disabling concern it alone.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particles.h"

namespace nightjar {
namespace {

constexpr float kFloorHeight = 0.03f;  // metres; just clear of the floor's own surface

}  // namespace

NIGHTJAR_CLASS(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type)
{
    type.Extends<Renderer>();
    type.Field("autoPlay", &ParticleSystem::autoPlay);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("destroyWhenDone", &ParticleSystem::destroyWhenDone);
    type.Field("unscaled", &ParticleSystem::unscaled);
    type.Field("delay", &ParticleSystem::delay);
    type.Field("duration", &ParticleSystem::duration);
    type.Field("simulationSpeed", &ParticleSystem::simulationSpeed);
    type.Field("burst", &ParticleSystem::burst);
    type.Field("perSecond", &ParticleSystem::perSecond);
    type.Field("perMetre", &ParticleSystem::perMetre);
    type.Field("limit", &ParticleSystem::limit);
    type.Field("source", &ParticleSystem::source);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("angle", &ParticleSystem::angle);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("color", &ParticleSystem::color);
    type.Field("tints", &ParticleSystem::tints);
    type.Field("local", &ParticleSystem::local);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("floorBounce", &ParticleSystem::floorBounce);
    type.Field("look", &ParticleSystem::look);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
    type.Rule([](const ParticleSystem& system, Complaints& complaints) {
        // Progress divides by the lifetime and Emit takes the clock modulo the duration, so
        // neither may be 0.
        if (system.duration <= 0 || system.lifetime.low <= 0) {
            complaints.emplace_back("duration and lifetime must be above 0");
        }
        if (system.local && system.floorBounce) {
            complaints.emplace_back("local particles know of no floor to bounce on");
        }
    });
}

void ParticleSystem::Play()
{
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>()) {
        system->PlayAlone();
    }
}

void ParticleSystem::Stop()
{
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>()) {
        // Particles already born live out their time; only Clear and disabling remove them at
        // once.
        system->emitting = false;
    }
}

void ParticleSystem::Clear()
{
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>()) {
        system->particles.clear();
    }
}

Vec3 ParticleSystem::ParticlePosition(int index) const
{
    const Vec3 position = particles.at(index).position;
    return local ? GetTransform().PointToWorld(position) : position;
}

void ParticleSystem::SetStartColor(Color newColor)
{
    // Used at birth only, so living particles keep the colour they have.
    color = newColor;
}

Bounds ParticleSystem::WorldBounds() const
{
    std::optional<Bounds> bounds;
    for (const Particle& particle : particles) {
        // A box's full width is twice the reach: a particle that reaches 0.5 gets a box 1 across.
        Include(bounds, Bounds::FromCenter(particle.position, Vec3(2 * look.Reach(particle))));
    }
    if (!bounds) {
        return Bounds::FromCenter(GetTransform().Position(), Vec3());
    }
    return local ? bounds->Transformed(GetTransform().Matrix()) : *bounds;
}

void ParticleSystem::Submit(DrawList& list)
{
    if (!particles.empty()) {
        // Local particles are scaled here, at drawing, and the others in Spawn, so the object's
        // scale counts once either way.
        look.Submit(list, MaterialToDraw(), particles, local ? GetTransform().Matrix() : Mat4(1),
                    local ? WorldScale() : 1);
    }
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (autoPlay) {
        PlayAlone();
    }
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    emitting = false;
    particles.clear();
}

std::string_view ParticleSystem::DefaultMaterial() const
{
    // A mesh goes before a sprite if both are set, as it does in the drawing.
    if (look.UsesMesh()) {
        return "materials/toon";
    }
    return look.UsesSprite() ? "materials/sprite" : "materials/particles";
}

void ParticleSystem::PlayAlone()
{
    // A loop that is already emitting goes on undisturbed, whereas a system that plays once starts
    // over with a new burst and keeps its living particles.
    if (!IsRunning() || (loop && emitting)) {
        return;
    }
    emitting = true;
    burstDue = true;
    // The delay is a clock below 0: with a delay of 2, births begin once it has climbed from -2 to
    // 0.
    clock = -delay;
    owed = 0;
    // Forgets the old place, so that a system moved between two runs leaves no trail across the
    // gap.
    lastPosition.reset();
    Particles::Instance().Enlist(*this);
}

void ParticleSystem::Advance(float seconds)
{
    // Must be set before Move and Emit, which both use it.
    scale = local ? 1 : WorldScale();
    for (Particle& particle : particles) {
        Move(particle, seconds);
    }
    if (emitting) {
        Emit(seconds);
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds)
{
    const Vec3 position = GetTransform().Position();
    const Vec3 wayBack = lastPosition.value_or(position) - position;
    // Noted even during the delay, or the whole way covered in it would be owed as births at its
    // end.
    lastPosition = position;
    const float before = std::exchange(clock, clock + seconds);
    if (clock < 0) {
        return;
    }

    if (std::exchange(burstDue, false)) {
        for (int i = 0; i < burst; ++i) {
            Spawn(0, Vec3());
        }
    }

    // A stream's births are spread over the frame, so that it does not come in clumps at a low frame rate.
    const float span = (loop ? clock : std::min(clock, duration)) - std::max(before, 0.0f);
    // Time before 0 does not count, nor does time past the duration unless it loops: going from
    // 0.9 to 1.1 with a duration of 1 gives a span of 0.1. The limit keeps a long frame or a big
    // jump from asking for endless births.
    const float due = std::min(span * perSecond + Length(wayBack) * perMetre, static_cast<float>(limit));
    // The fraction left over is carried into the next frame, so 0.4 births a frame still add up.
    for (owed += due; owed >= 1; owed -= 1) {
        // How far back in the frame this birth falls, the oldest first. With 0.4 carried over and
        // 2 due, owed starts at 2.4 and the shares are 0.7 and 0.2, leaving 0.4 again. If nothing
        // is due, owed is below 1 and the division is not reached.
        const float share = (owed - 1) / due;
        Spawn(share * span, local ? Vec3() : wayBack * share);
    }

    if (clock >= duration) {
        // Keeps the overshoot, so rounds do not drift: 1.3 with a duration of 1 goes on from 0.3.
        // The next round's burst comes with the next Emit.
        clock = std::fmod(clock, duration);
        burstDue = loop;
        emitting = loop;
    }
}

void ParticleSystem::Spawn(float age, Vec3 shift)
{
    // A birth refused here is still paid off in Emit, so none pile up to burst out when room
    // appears.
    if (ParticleCount() >= limit) {
        return;
    }
    const Transform& transform = GetTransform();
    const Ray start = source.Draw(random);
    Particle& particle = particles.emplace_back(Particle{
        .position = local ? start.origin : transform.PointToWorld(start.origin) + shift,
        .velocity =
            (local ? start.direction : transform.DirectionToWorld(start.direction)) * speed.Draw(random) * scale,
        .color = tints.empty() ? color : color * tints[random.Range(0, tints.Count())],
        .size = size.Draw(random) * scale,
        .lifetime = lifetime.Draw(random),
        .angle = angle.Draw(random),
        .spin = spin.Draw(random),
        .spinAxis = look.UsesMesh() ? random.OnUnitSphere() : kUp,
    });
    // Catches up on the part of the frame since its birth, as Advance has moved the others
    // already. A burst passes 0.
    Move(particle, age);
}

void ParticleSystem::Move(Particle& particle, float seconds) const
{
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity.y -= gravity * scale * seconds;
    // For a drag above 0, dividing slows the particle without ever turning it round, however long
    // the step. A drag of 2 over half a second halves the velocity.
    particle.velocity /= 1 + drag * seconds;
    particle.position += particle.velocity * seconds;
    // Only a falling particle bounces, so one that is already on its way up is not turned back
    // down.
    if (floorBounce && particle.position.y < kFloorHeight && particle.velocity.y < 0) {
        particle.position.y = kFloorHeight;
        // A bounce of 0.5 turns (2, -4, 0) into (1, 2, 0): all of it is damped, and only the
        // height is reversed.
        particle.velocity *= Vec3(1, -1, 1) * *floorBounce;
        particle.spin *= *floorBounce;
    }
}

float ParticleSystem::WorldScale() const
{
    const Vec3 axes = glm::abs(GetTransform().Scale());
    // Particles have one size, so an uneven scale counts by its largest axis: (1, -3, 2) gives 3.
    return std::max({axes.x, axes.y, axes.z});
}

}  // namespace nightjar
