#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class ParticleSystem;

/// Sets of sparkles and decorations around the chests. The screens switch the current set's particles and pop its
/// objects in and out.
class UIRewardFXController : public Component {
public:
    struct FX {
        static void Describe(Type<FX>& type);

        List<Ref<ParticleSystem>> particles;
        List<Ref<Object>> objects;
    };

    void SetCurrentFX(int n) { currentFX = n; }
    int CurrentFX() const { return currentFX; }
    int FXLenght() const { return fx.Count(); }

    void ActivateParticles(bool on) const;
    void ActivateParticlesByID(int i, bool on) const;
    void ActivateObjects(bool on) const;
    void AppearObjects() const;
    void DisappearObjects() const;
    void AppearFX() const;
    void HideFX() const;
    /// Every set stops at once; the last stays current.
    void StopAll();
    /// None for an index outside the current set.
    Ref<Object> GetObjectByID(int i) const;

    static void Describe(Type<UIRewardFXController>& type);

private:
    List<FX> fx;
    int currentFX = 0;
};

}  // namespace nightjar
