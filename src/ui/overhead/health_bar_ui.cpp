/*
 * Draws health and armour as strips that shrink towards their left end, with slower trails behind
 * them. UpdateHealth sets the two leading strips at once; OnAfterFrame then moves the trails after
 * them and places the strips, using the scale and position that OnWake read from the back.
 * FadeHealth and AppearHealth share the faded flag, so a repeated call does nothing.
 */
#include "ui/overhead/health_bar_ui.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "levels/camera/camera_controller2.h"

namespace nightjar {

namespace {

constexpr int kHealth = 0;
constexpr int kHealthTrail = 1;
constexpr int kArmor = 2;
constexpr int kArmorTrail = 3;

constexpr float kTrailEasing = 0.1f;  // of the gap, each frame
constexpr float kTrailSpeed = 0.2f;   // of the whole bar, each second, on top of that
constexpr float kFadeTime = 0.3f;
constexpr float kStripWidth = 2;

void MakeOpaque(Material& material)
{
    material.SetColor(material.GetColor().WithAlpha(1));
}

}  // namespace

NIGHTJAR_CLASS(HealthBarUI);

void HealthBarUI::FillBar::Describe(Type<FillBar>& type)
{
    type.Field("mat", &FillBar::mat).Required();
    type.Field("bar", &FillBar::bar).Required();
    type.Field("fill", &FillBar::fill);
}

// Narrows the strip along x alone: with a full x scale of 1.2 and a fill of 0.5 it becomes 0.6.
void HealthBarUI::FillBar::SetBar(Vec3 fullScale, float newFill)
{
    fill = newFill;
    mat->SetFloat("_Fill", fill);
    bar->GetTransform().SetLocalScale(WithX(fullScale, fullScale.x * fill));
}

void HealthBarUI::Describe(Type<HealthBarUI>& type)
{
    type.Field("barBack", &HealthBarUI::barBack).Required();
    type.Field("bars", &HealthBarUI::bars);
    type.Field("faded", &HealthBarUI::faded);
    type.Rule(&HealthBarUI::CheckAuthoring);
}

void HealthBarUI::CheckAuthoring(Complaints& complaints) const
{
    if (!bars.HasIndex(kArmorTrail)) {
        complaints.push_back("it needs four 'bars': health, its trail, armour, its trail");
    }
    for (const FillBar& strip : bars) {
        if (strip.bar && !Approximately(strip.bar->Size().x, kStripWidth)) {
            complaints.push_back(fmt::format("'{}' must be 2 units wide", strip.bar->GetObject().Name()));
        }
    }
}

void HealthBarUI::OnWake()
{
    barSc0 = barBack->GetTransform().LocalScale();
    barLocPos0 = barBack->GetTransform().LocalPosition();
    for (FillBar& strip : bars) {
        strip.bar->SetMaterial(strip.mat);
        // From here on the fill and alpha changes go to the renderer's own material, not the
        // authored one.
        strip.mat = strip.bar->OwnMaterial();
        MakeOpaque(*strip.mat);
    }
}

void HealthBarUI::UpdateHealth(float h, float a)
{
    bars[kHealth].SetBar(barSc0, Clamp01(h));
    bars[kArmor].SetBar(barSc0, Clamp01(a));
}

void HealthBarUI::FadeHealth()
{
    if (std::exchange(faded, true)) {
        return;
    }
    barBack->TweenAlpha(0, kFadeTime);
    for (const FillBar& strip : bars) {
        strip.mat->TweenAlpha(0, kFadeTime);
    }
}

void HealthBarUI::AppearHealth()
{
    if (!std::exchange(faded, false)) {
        return;
    }
    // A fade still running would pull the alpha down again after it was reset.
    Tweens::Kill(barBack.Get());
    barBack->SetColor(barBack->GetColor().WithAlpha(1));
    for (const FillBar& strip : bars) {
        Tweens::Kill(strip.mat.Get());
        MakeOpaque(*strip.mat);
    }
}

void HealthBarUI::HideForever(bool hide)
{
    GetObject().SetActive(!hide);
}

void HealthBarUI::OnAfterFrame()
{
    const Quat facing = CameraController2::Instance()->armTransform->Rotation();
    Place(*barBack, 1, facing);
    Follow(bars[kHealthTrail], bars[kHealth]);
    Follow(bars[kArmorTrail], bars[kArmor]);
    for (const FillBar& strip : bars) {
        Place(*strip.bar, strip.fill, facing);
    }
}

void HealthBarUI::Follow(FillBar& trail, const FillBar& leader) const
{
    // Easing alone would never quite arrive, so a steady speed is added. From 1 towards 0.5 with a
    // 0.02 s frame: 0.95 - 0.004 = 0.946. The max below stops the trail at the leader and lifts it
    // at once when the leader grows.
    const float eased = Lerp(trail.fill, leader.fill, kTrailEasing) - kTrailSpeed * Time::Delta();
    trail.SetBar(barSc0, std::max(eased, leader.fill));
}

void HealthBarUI::Place(const SpriteRenderer& renderer, float fill, Quat facing) const
{
    const Transform& parent = *renderer.GetTransform().Parent();
    // Half of a two-unit sprite is one scale unit, so this shift makes up for the lost width. At
    // scale 1 and fill 0.25 the centre moves 0.75 left, and the left edge stays at -0.75 - 0.25 =
    // -1.
    const Vec3 offset = barLocPos0 + kLeft * ((1 - fill) * barSc0.x);
    renderer.GetTransform().SetPose(parent.Position() + offset * parent.Scale(), facing);
}

}  // namespace nightjar
