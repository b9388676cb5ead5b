/*
 * Writes one shader colour to the material of each renderer on the skin host. The colour comes
 * from the side effect set last or, without one, from health. Stat events and outside calls
 * refresh it at once, and OnFrame rewrites it while the low-health pulse runs. Flashes and the
 * death fade are tweens on that same colour, so a flash blocks the pulse until it is over.
 */
#include "player/visuals/player_color_changer.h"

#include "engine/render/skinned_renderer.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "foundation/math/geometry.h"
#include "player/health/player_stats_handler.h"
#include "units/skins/character_skin_host.h"

namespace nightjar {

namespace {

constexpr std::string_view shaderColorKey = "_AddColor";
constexpr Color kNoTint = Color::White.WithAlpha(0);

constexpr float pulseAverage = 0.5f;
constexpr float pulseAmplitude = 0.25f;
constexpr float pulseFrequency = 1.5f;
constexpr float kPulseBelowHealth = 3;
constexpr float kTintedShare = 0.3f;  // of his full health

// Seconds.
constexpr float kFlashHold = 0.05f;
constexpr float kFlashFade = 0.2f;
constexpr float kDeathHold = 0.33f;
constexpr float kDeathFade = 0.5f;

}  // namespace

NIGHTJAR_CLASS(PlayerColorChanger);

void PlayerColorChanger::Describe(Type<PlayerColorChanger>& type)
{
    type.Field("healthColors", &PlayerColorChanger::healthColors);
    type.Field("typeColors", &PlayerColorChanger::typeColors);
    type.Field("skinHost", &PlayerColorChanger::skinHost).Required();
    type.Field("colorType", &PlayerColorChanger::colorType);
    type.Rule(&PlayerColorChanger::CheckAuthoring);
}

void PlayerColorChanger::CheckAuthoring(Complaints& complaints) const
{
    // GetPlayerColor indexes both lists without a check, so it relies on these counts.
    if (healthColors.Count() != 2 || typeColors.Count() != 3) {
        complaints.push_back("it needs two 'healthColors', and three 'typeColors': none, frost and poison");
    }
}

void PlayerColorChanger::ChangeSideColor(PlayerSideColorType type, float power)
{
    // The type takes over even with a power of 0. The tint then has no alpha, and the health pulse
    // stays off until Default is set again.
    colorType = type;
    powerByType[type] = power;
    RefreshColor();
}

void PlayerColorChanger::RefreshColor()
{
    SetTint(GetPlayerColor(0));
}

void PlayerColorChanger::ClearMaterial(Ref<Renderer> renderer)
{
    renderer->OwnMaterial()->SetColor(shaderColorKey, Color::Clear);
}

void PlayerColorChanger::OnWake()
{
    statsHandler = Get<PlayerStatsHandler>();
}

void PlayerColorChanger::Init()
{
    // Runs once, from the first frame, when OnWake has already fetched the stats handler. Damage
    // dealt before that causes no flash.
    initted = true;
    statsHandler->EventDamage.Add(this, [this](HitType hitType, Ref<Component> /*source*/, float /*damage*/) {
        if (hitType != HitType::Indirect) {
            Flash();
        }
    });
    statsHandler->EventDeath.Add(this, &PlayerColorChanger::FadeOnDeath);
    statsHandler->EventHealthChange.Add(this, &PlayerColorChanger::RefreshColor);
    RefreshColor();
}

void PlayerColorChanger::OnFrame()
{
    if (!initted) {
        Init();
    }
    if (ShouldPulse() && !pulsatingBlocked) {
        pulseTimer += Time::Delta();
        const float pulse = Helper::WaveCos(Repeat(pulseTimer, 1), pulseAverage, pulseAmplitude, pulseFrequency);
        SetTint(GetPlayerColor(pulse));
    }
}

bool PlayerColorChanger::ShouldPulse() const
{
    // This limit is an absolute amount, while the tint in GetPlayerColor goes by a share of full
    // health. With 2 of 10 health both hold and the colour pulses; with 4 of 20 he is tinted, but
    // steadily in the first health colour.
    return statsHandler->Health() < kPulseBelowHealth && colorType == PlayerSideColorType::Default;
}

Color PlayerColorChanger::GetPlayerColor(float pulse)
{
    powerByType[PlayerSideColorType::Default] = statsHandler->Health();
    if (colorType != PlayerSideColorType::Default) {
        // The enum value is the index, so the list must keep the order of PlayerSideColorType.
        // Power scales the authored alpha: 0.8 at a power of 0.5 gives 0.4. A type that was never
        // given a power reads as 0 from the map.
        const Color color = typeColors[static_cast<int>(colorType)];
        return color.WithAlpha(color.a * powerByType[colorType]);
    }
    const bool low = statsHandler->Health() <= kTintedShare * statsHandler->HealthMax();
    return low ? Lerp(healthColors[0], healthColors[1], pulse) : kNoTint;
}

List<Ref<Material>> PlayerColorChanger::TintedMaterials() const
{
    // Gathered anew at each call, so that renderers or materials changed since the last one are
    // found.
    List<Ref<Material>> materials;
    for (const Ref<Renderer>& renderer : skinHost->Renderers()) {
        materials.push_back(renderer->OwnMaterial());
    }
    return materials;
}

void PlayerColorChanger::SetTint(Color tint) const
{
    for (const Ref<Material>& material : TintedMaterials()) {
        material->SetColor(shaderColorKey, tint);
    }
}

void PlayerColorChanger::BlendTint(Color from, Color to, float delay, float seconds,
                                   const std::function<void()>& done) const
{
    const List<Ref<Material>> materials = TintedMaterials();
    for (const Ref<Material>& material : materials) {
        material->SetColor(shaderColorKey, from);
        const Tween blend = material->TweenColor(std::string(shaderColorKey), to, seconds).SetDelay(delay);
        // The tweens share their delay and length, so one callback is enough and `done` doesn't
        // run once per material. With no materials it doesn't run at all, and a flash would leave
        // the pulse blocked.
        if (material == materials.front()) {
            blend.OnComplete(done);
        }
    }
}

void PlayerColorChanger::Flash()
{
    const Color tint = GetPlayerColor(0);
    pulsatingBlocked = true;
    for (const Ref<Material>& material : TintedMaterials()) {
        // Blends still running are ended first, or two of them would write the same colour at
        // once.
        Tweens::Complete(material.Get());
    }
    BlendTint(Color::White, tint, kFlashHold, kFlashFade, [this] { pulsatingBlocked = false; });
}

void PlayerColorChanger::FadeOnDeath()
{
    Flash();
    const Color tint = GetPlayerColor(0);
    // The delay of 0.33 s outlasts the flash, which takes 0.05 + 0.2 = 0.25 s, so the two tweens
    // don't overlap. The component switches itself off when the fade ends, 0.83 s after death.
    BlendTint(tint, tint.WithAlpha(0), kDeathHold, kDeathFade, [this] { SetEnabled(false); });
}

}  // namespace nightjar
