/*
 * Turns live particles into triangles for a draw list. Submit copies each particle, brings the
 * copy into the world with the size and colour of its age worked in, and passes it to AddMesh or
 * AddQuad, which append to one buffer that goes out in a single call. Reach estimates the extent
 * of the same drawing, so a change to how quads are sized has to be matched there.
 */
#include "engine/particles/particle_look.h"

#include "engine/content/type.h"

namespace nightjar {

void ParticleLook::Describe(Type<ParticleLook>& type)
{
    type.Field("shape", &ParticleLook::shape);
    type.Field("sprite", &ParticleLook::sprite);
    type.Field("mesh", &ParticleLook::mesh);
    type.Field("facing", &ParticleLook::facing);
    type.Field("stretch", &ParticleLook::stretch);
    type.Field("sizeOverLife", &ParticleLook::sizeOverLife);
    type.Field("colorOverLife", &ParticleLook::colorOverLife);
    type.Shorthand("shape");
}

float ParticleLook::SizeOf(const Particle& particle) const
{
    return particle.size * (sizeOverLife.IsEmpty() ? 1 : sizeOverLife.Evaluate(particle.Progress()));
}

float ParticleLook::Reach(const Particle& particle) const
{
    // Generous on purpose of rotation: the corner of a square of size 1 lies 0.71 from its middle,
    // within the 1 given here.
    return SizeOf(particle) + (facing == Facing::Velocity ? Length(particle.velocity) * stretch : 0);
}

void ParticleLook::Submit(DrawList& list, const Material& material, std::span<const Particle> particles,
                          const Mat4& toWorld, float scale) const
{
    // Shared by all looks, so calls must not overlap, and without the Clear one system's triangles
    // would be drawn again with the next.
    static MeshData scratch;  // keeps its memory from frame to frame
    scratch.Clear();
    const bool flat = facing == Facing::Ground;
    // Normalized, because the object's scale already comes in through `scale`; otherwise it would
    // count twice.
    const Vec3 right = flat ? Normalized(TransformVector(toWorld, kRight)) : list.GetViewpoint().Right();
    const Vec3 up = flat ? Normalized(TransformVector(toWorld, kForward)) : list.GetViewpoint().Up();
    for (Particle particle : particles) {
        particle.position = TransformPoint(toWorld, particle.position);
        // A w of 0 leaves out the translation, which must not touch a velocity.
        particle.velocity = Vec3(toWorld * Vec4(particle.velocity, 0));
        // The curve is now part of the copy's size, so the Add methods use that size directly;
        // calling SizeOf there would apply the curve twice.
        particle.size = SizeOf(particle) * scale;
        particle.color *= colorOverLife.Evaluate(particle.Progress());
        if (mesh) {
            AddMesh(scratch, particle);
        } else {
            AddQuad(scratch, particle, right, up);
        }
    }
    list.AddTriangles(scratch.vertices, scratch.indices, material, sprite ? sprite->Picture().texture.Get() : nullptr);
}

void ParticleLook::AddQuad(MeshData& into, const Particle& particle, Vec3 right, Vec3 up) const
{
    Vec2 turn(std::cos(particle.angle * kDegToRad), std::sin(particle.angle * kDegToRad));
    Vec2 size(particle.size);
    // Only the part of the flight that shows on the quad counts. With a size of 0.2, a stretch of
    // 0.05 and 4 metres a second across the view, the quad is 0.4 long. Flying straight at the
    // camera leaves no direction to normalize, so the particle keeps its own angle.
    if (const Vec2 flight(Dot(particle.velocity, right), Dot(particle.velocity, up));
        facing == Facing::Velocity && flight != Vec2()) {
        turn = Normalized(flight);
        size.x += Length(flight) * stretch;
    }
    // Both axes are worked out from the old pair before either is overwritten. A turn of (0, 1)
    // makes `right` the old `up`, and `up` the old `right` reversed.
    std::tie(right, up) = std::pair(right * turn.x + up * turn.y, up * turn.x - right * turn.y);

    const Rect uv = sprite ? sprite->Picture().uv : Rect{{0, 0}, {1, 1}};
    const auto corner = [&](Vec2 share) {
        const Vec2 offset = (share - 0.5f) * size;
        // The finish bytes carry the particle's progress and the number of its shape, which is why
        // the order of Shape matters.
        return into.AddVertex(
            {.position = particle.position + right * offset.x + up * offset.y,
             .uv = glm::mix(uv.min, uv.max, share),
             .color = particle.color,
             .finish = {.gloss = ToByte(particle.Progress()), .spare = static_cast<std::uint8_t>(shape)}});
    };
    const std::array corners{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    into.AddQuad(corners[0], corners[1], corners[2], corners[3]);
}

void ParticleLook::AddMesh(MeshData& into, const Particle& particle) const
{
    // An index rather than a pointer, since Append may move the vertices. Only those from here on
    // are tinted; earlier particles have their colour already.
    const std::size_t first = into.vertices.size();
    into.Append(mesh->Data(),
                ComposeMatrix(particle.position, AngleAxis(particle.angle, particle.spinAxis), Vec3(particle.size)));
    for (Vertex& vertex : std::span(into.vertices).subspan(first)) {
        vertex.color = vertex.color.Unpacked() * particle.color;
    }
}

}  // namespace nightjar
