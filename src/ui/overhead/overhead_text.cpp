/*
 * Shows one text at a time and takes it away when its time is up. SetTextWithIcon accepts or drops
 * a text by priority and starts the countdown. OnFrame runs it, fades and lifts the text over the
 * last fadeTime seconds, and below zero calls Clear, which lets lower priorities in again.
 */
#include "ui/overhead/overhead_text.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/world_text.h"

namespace nightjar {

namespace {

// Below 0, so that after Clear a text of priority 0 is accepted.
constexpr int kNothingShown = -1;

void SetAlpha(SpriteRenderer& sprite, float alpha)
{
    sprite.SetColor(sprite.GetColor().WithAlpha(alpha));
}

}  // namespace

NIGHTJAR_CLASS(OverheadText);

void OverheadText::Describe(Type<OverheadText>& type)
{
    type.Field("textMesh", &OverheadText::textMesh).Required();
    type.Field("icon", &OverheadText::icon).Required();
    type.Field("fadeTime", &OverheadText::fadeTime);
    type.Field("upShiftHeight", &OverheadText::upShiftHeight);
}

void OverheadText::SetText(int textPriority, const std::string& text, Color color, float existTime)
{
    SetTextWithIcon(textPriority, text, color, nullptr, existTime);
}

void OverheadText::SetTextWithIcon(int textPriority, const std::string& text, Color color, Ref<Sprite> iconSprite,
                                   float existTime)
{
    // A text of lower priority is dropped without notice to the caller; an equal one replaces what
    // is shown.
    if (textPriority < priority) {
        return;
    }
    priority = textPriority;
    existTimer = existTime;
    withIcon = static_cast<bool>(iconSprite);

    SetAlpha(*icon, withIcon ? 1 : 0);
    if (withIcon) {
        icon->SetSprite(iconSprite);
        icon->GetObject().SetActive(true);
        icon->SetEnabled(true);
    }
    textMesh->SetText(text);
    textMesh->SetColor(color);
    textMesh->GetObject().SetActive(true);
}

void OverheadText::Clear()
{
    priority = kNothingShown;
    SetAlpha(*icon, 0);
    icon->SetEnabled(false);
    textMesh->SetAlpha(0);
    textMesh->GetObject().SetActive(false);
}

Ref<Transform> OverheadText::GetIconTransform() const
{
    return icon->GetTransform();
}

void OverheadText::HideForever(bool hide)
{
    icon->GetObject().SetActive(!hide);
    textMesh->GetObject().SetActive(!hide);
}

Transform& OverheadText::Holder() const
{
    return *textMesh->GetTransform().Parent();
}

void OverheadText::OnStart()
{
    textDefaultLocalY = Holder().LocalPosition().y;
}

void OverheadText::OnFrame()
{
    existTimer -= Time::Delta();
    if (existTimer < 0) {
        Clear();
    } else if (existTimer < fadeTime) {
        // With a fadeTime of 0.5 and 0.2 left this is 0.4: alpha 0.4, and 0.6 of the rise done. A
        // fadeTime of 0 never gets here, so there is no division by zero.
        const float left = existTimer / fadeTime;
        textMesh->SetAlpha(left);
        if (withIcon) {
            SetAlpha(*icon, left);
        }
        // Counted from the height read in OnStart, so the rise does not add up over the frames.
        Holder().SetLocalPosition(WithY(Holder().LocalPosition(), textDefaultLocalY + (1 - left) * upShiftHeight));
    }
}

}  // namespace nightjar
