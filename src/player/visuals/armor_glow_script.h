#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Material;
class ParticleSystem;

/// A band of light that sweeps up the hero's body when he gains armour. It destroys its object when it is through.
class ArmorGlowScript : public Component {
public:
    void Activate();

    static void Describe(Type<ArmorGlowScript>& type);

private:
    void OnFrame() override;

    Ref<Material> armsilhuette;
    Ref<ParticleSystem> effect;
    bool appeared = false;
    float shift = 0;  // how far the band has come, from 0 to 1
};

}  // namespace nightjar
