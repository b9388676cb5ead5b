/*
 * Draws a random birthplace and a unit direction for one particle, both in the object's space.
 */
#include "engine/particles/particle_source.h"

#include "engine/content/type.h"

namespace nightjar {

void ParticleSource::Describe(Type<ParticleSource>& type)
{
    type.Field("kind", &ParticleSource::kind);
    type.Field("radius", &ParticleSource::radius);
    type.Field("fromRim", &ParticleSource::fromRim);
    type.Field("angle", &ParticleSource::angle);
    type.Field("direction", &ParticleSource::direction);
    type.Field("size", &ParticleSource::size);
    type.Shorthand("kind");
}

Ray ParticleSource::Draw(RandomGenerator& random) const
{
    if (kind == Kind::Box) {
        const Vec3 share{random.Value(), random.Value(), random.Value()};
        return {(share - 0.5f) * size, Normalized(direction)};
    }
    if (kind == Kind::Sphere || kind == Kind::Dome) {
        Vec3 point = fromRim ? random.OnUnitSphere() : random.InsideUnitSphere();
        // Folds the lower half up, so no draw is wasted.
        point.y = kind == Kind::Dome ? std::abs(point.y) : point.y;
        // The direction comes from the point before the radius is applied, so a radius of 0 still
        // sends particles out every way.
        return {point * radius, Normalized(point)};
    }

    Vec2 point = random.InsideUnitCircle();
    point = fromRim ? Normalized(point) : point;
    if (kind == Kind::Circle) {
        const Vec3 level(point.x, 0, point.y);
        return {level * radius, Normalized(level)};
    }
    const Quat axis = LookRotation(direction);
    // The tilt grows with the distance from the axis: at an angle of 20, a point halfway out
    // leaves at 10 degrees and one on the rim at 20. It uses the unscaled point, so a radius of 0
    // still gives a full cone.
    const float tilt = Length(point) * angle * kDegToRad;
    return {axis * Vec3(point * radius, 0), axis * Vec3(Normalized(point) * std::sin(tilt), std::cos(tilt))};
}

}  // namespace nightjar
