#pragma once

#include "engine/content/described.h"
#include "engine/math/random.h"
#include "engine/math/ray.h"

namespace nightjar {

/// Where in its object's space a particle is born, and which way it sets off.
class ParticleSource {
public:
    enum class Kind {
        Sphere,  ///< outwards in every direction
        Dome,    ///< the upper half of that
        Circle,  ///< outwards and level
        Cone,    ///< along `direction`, and up to `angle` away from it
        Box,     ///< along `direction`, from anywhere within `size`
    };

    Ray Draw(RandomGenerator& random) const;

    static void Describe(Type<ParticleSource>& type);

private:
    Kind kind = Kind::Sphere;
    float radius = 0;
    bool fromRim = false;  // rather than from anywhere within the radius
    float angle = 20;      // degrees
    Vec3 direction = kForward;
    Vec3 size{1};
};

}  // namespace nightjar
