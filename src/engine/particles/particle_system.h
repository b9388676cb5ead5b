#pragma once

#include "engine/particles/particle_look.h"
#include "engine/particles/particle_source.h"
#include "engine/particles/spread.h"
#include "engine/render/renderer.h"

namespace nightjar {

/// Emits, moves and draws particles. It is simulated whether or not anything is drawn, since a spray can hurt.
///
/// Playing runs one cycle of `duration`, or one after another if it loops; it is still playing while any particle
/// lives. `Play`, `Stop` and `Clear` also act on the systems of its children, so an effect is a tree of them.
/// All lengths follow the object's scale.
class ParticleSystem : public Renderer {
public:
    /// Starts the cycle from its beginning, unless it loops and is emitting already. Does nothing while inactive.
    void Play();
    /// Stops emitting. The live particles finish their lives.
    void Stop();
    void Clear();

    bool IsEmitting() const { return emitting; }
    bool IsPlaying() const { return emitting || !particles.empty(); }

    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// In the world, oldest first.
    Vec3 ParticlePosition(int index) const;

    /// Whether it ends by itself and can then be played again.
    bool IsOneShot() const { return !loop && !destroyWhenDone; }
    bool DestroysWhenDone() const { return destroyWhenDone; }
    float Duration() const { return delay + duration; }
    float LongestLifetime() const { return lifetime.high; }
    /// Whether its particles move with the object rather than stay where they were born.
    bool SimulatesLocally() const { return local; }

    /// For the particles yet to be born.
    void SetStartColor(Color newColor);
    Color StartColor() const { return color; }
    void SetSimulationSpeed(float factor) { simulationSpeed = factor; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    static void Describe(Type<ParticleSystem>& type);

private:
    friend class Particles;

    void OnEnable() override;
    void OnDisable() override;
    std::string_view DefaultMaterial() const override;

    void PlayAlone();
    void Advance(float seconds);
    void Emit(float seconds);
    /// Adds a particle that was born `age` ago, when the object stood `shift` away from where it is now.
    void Spawn(float age, Vec3 shift);
    void Move(Particle& particle, float seconds) const;
    float WorldScale() const;

    // The cycle, in seconds.
    bool autoPlay = true;
    bool loop = false;
    bool destroyWhenDone = false;  // its object, once no system in or under it plays
    bool unscaled = false;
    float delay = 0;
    float duration = 0.1f;
    float simulationSpeed = 1;

    // Birth.
    int burst = 0;  // at the start of each cycle
    float perSecond = 0;
    float perMetre = 0;
    int limit = 200;
    ParticleSource source;
    Spread lifetime{0.5f};
    Spread speed;
    Spread size{0.2f};
    Spread angle;
    Spread spin;
    Color color;
    List<Color> tints;  // each particle's colour is multiplied by one of them

    // Flight.
    bool local = false;                // the particles move with the object
    float gravity = 0;                 // downwards, in metres a second squared
    float drag = 0;                    // the rate at which speed dies away, per second
    std::optional<float> floorBounce;  // if set, they stay above y = 0 and keep this share of their speed

    ParticleLook look;

    std::vector<Particle> particles;
    RandomGenerator random;
    bool emitting = false;
    bool listed = false;  // with `Particles`
    bool burstDue = false;
    float clock = 0;  // into the cycle; negative during the delay
    float owed = 0;   // the share of a particle that is left over from earlier frames
    std::optional<Vec3> lastPosition;
    float scale = 1;  // of lengths in the particles' space
};

}  // namespace nightjar
