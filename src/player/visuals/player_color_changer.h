#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <map>

namespace nightjar {

class CharacterSkinHost;
class Material;
class PlayerStatsHandler;
class Renderer;

/// Tints the hero: a pulse when his health is low, frost or poison while those are on him, a white flash at a direct
/// hit, and a last fade when he dies. Of frost and poison, the one that was set last shows.
class PlayerColorChanger : public Component {
public:
    enum class PlayerSideColorType { Default, Freezed, Poisoned };

    /// `power` runs from 0 to 1.
    void ChangeSideColor(PlayerSideColorType type, float power);
    /// For after his materials have changed.
    void RefreshColor();
    /// Takes the tint off a model that is only on show.
    static void ClearMaterial(Ref<Renderer> renderer);

    static void Describe(Type<PlayerColorChanger>& type);

private:
    void OnWake() override;
    void OnFrame() override;
    void Init();

    bool ShouldPulse() const;
    Color GetPlayerColor(float pulse);
    /// The body's comes first.
    List<Ref<Material>> TintedMaterials() const;
    void SetTint(Color tint) const;
    /// Jumps to `from`, and after the delay blends to `to`.
    void BlendTint(Color from, Color to, float delay, float seconds, const std::function<void()>& done) const;
    void Flash();
    void FadeOnDeath();
    void CheckAuthoring(Complaints& complaints) const;

    List<Color> healthColors;  // the two ends of the pulse
    List<Color> typeColors;    // by `PlayerSideColorType`
    Ref<CharacterSkinHost> skinHost;

    std::map<PlayerSideColorType, float> powerByType;
    Ref<PlayerStatsHandler> statsHandler;
    PlayerSideColorType colorType = PlayerSideColorType::Default;
    float pulseTimer = 0;
    bool pulsatingBlocked = false;  // by a flash
    bool initted = false;
};

}  // namespace nightjar
