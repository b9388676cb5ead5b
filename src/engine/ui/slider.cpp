/*
 * Keeps a number within a range and shows it by moving anchors. Pointer input goes through Follow
 * to SetValue, which leaves the storing and showing to SetValueSilently and adds the event.
 */
#include "engine/ui/slider.h"

namespace nightjar {

NIGHTJAR_CLASS(Slider);

void Slider::Describe(Type<Slider>& type)
{
    type.Extends<Control>();
    type.Field("handle", &Slider::handle).Required();
    type.Field("fill", &Slider::fill);
    type.Field("min", &Slider::min);
    type.Field("max", &Slider::max);
    type.Field("value", &Slider::value);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("onChange", &Slider::EventChanged);
    type.Rule([](const Slider& slider, Complaints& complaints) {
        if (slider.min >= slider.max) {
            complaints.emplace_back("min must be less than max");
        }
    });
}

void Slider::SetValue(float newValue)
{
    const float before = value;
    SetValueSilently(newValue);
    // Compared after rounding and clamping, so dragging on past the end of the track raises
    // nothing more.
    if (value != before) {
        EventChanged.Raise(value);
    }
}

void Slider::SetValueSilently(float newValue)
{
    // Clamping comes last, so the result never leaves the range.
    value = Clamp(wholeNumbers ? Round(newValue) : newValue, min, max);
    const float share = InverseLerp(min, max, value);
    // Only the x anchors move; the handle keeps its own y anchors.
    handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    if (fill) {
        fill->SetAnchorMax({share, fill->AnchorMax().y});
    }
}

void Slider::Follow(const Pointer& pointer)
{
    if (!CanAct()) {
        return;
    }
    const Rectangle& track = Rectangle::Of(*handle->Parent());
    if (const std::optional<Vec2> point = track.ScreenToLocal(pointer.position)) {
        // A point beyond the track needs no care here, because SetValue clamps.
        SetValue(Lerp(min, max, InverseLerp(track.LocalRect().min.x, track.LocalRect().max.x, point->x)));
    }
}

}  // namespace nightjar
