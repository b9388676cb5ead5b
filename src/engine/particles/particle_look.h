#pragma once

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/particles/particle.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace nightjar {

/// How the particles of one system are drawn: as a shape that the particle shader knows, a sprite, or a small mesh.
class ParticleLook {
public:
    /// In the order of content/shaders/particle.frag.glsl.
    enum class Shape { Puff, Disc, Glow, Ring, Star, Square, Burst, Plus };

    enum class Facing {
        Camera,
        Ground,
        Velocity,  ///< towards the camera, and drawn out along its flight
    };

    bool UsesMesh() const { return static_cast<bool>(mesh); }
    bool UsesSprite() const { return static_cast<bool>(sprite); }
    /// How far from its middle a particle can show.
    float Reach(const Particle& particle) const;

    /// `toWorld` and `scale` lead from the particles' space to the world.
    void Submit(DrawList& list, const Material& material, std::span<const Particle> particles, const Mat4& toWorld,
                float scale) const;

    static void Describe(Type<ParticleLook>& type);

private:
    float SizeOf(const Particle& particle) const;
    void AddQuad(MeshData& into, const Particle& particle, Vec3 right, Vec3 up) const;
    void AddMesh(MeshData& into, const Particle& particle) const;

    Shape shape = Shape::Puff;
    Ref<Sprite> sprite;
    Ref<Mesh> mesh;  // a metre across
    Facing facing = Facing::Camera;
    float stretch = 0.05f;  // seconds of its flight that `Facing::Velocity` adds to its length
    Curve sizeOverLife;
    Gradient colorOverLife;
};

}  // namespace nightjar
