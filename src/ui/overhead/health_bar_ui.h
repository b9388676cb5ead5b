#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace nightjar {

class Material;
class SpriteRenderer;

/// The health and armour bar over the hero's head, always facing the camera. Behind each of the two a trail slides
/// down after a loss, to show how much it was.
class HealthBarUI : public Component {
public:
    /// One strip. Its sprite is two units wide about its centre, which keeps it flush left at every length.
    struct FillBar {
        void SetBar(Vec3 fullScale, float newFill);

        static void Describe(Type<FillBar>& type);

        Ref<Material> mat;
        Ref<SpriteRenderer> bar;
        float fill = 0;
    };

    /// The shares of health and of armour, from 0 to 1.
    void UpdateHealth(float h, float a);
    void FadeHealth();
    void AppearHealth();
    void HideForever(bool hide);

    static void Describe(Type<HealthBarUI>& type);

private:
    void OnWake() override;
    void OnAfterFrame() override;

    void Follow(FillBar& trail, const FillBar& leader) const;
    void Place(const SpriteRenderer& renderer, float fill, Quat facing) const;
    void CheckAuthoring(Complaints& complaints) const;

    Ref<SpriteRenderer> barBack;
    List<FillBar> bars;  // health, its trail, armour, its trail
    Vec3 barSc0;
    Vec3 barLocPos0;
    bool faded = false;
};

}  // namespace nightjar
