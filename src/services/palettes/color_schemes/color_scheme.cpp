/*
 * Writes stored values into materials, variables or render settings through patterns, and can read
 * them back. A pattern says which elements there are, and an entry's `data` holds values just for
 * those that are not constant, in the same order. `Fits` guards that match: `CheckAuthoring`
 * reports a mismatch, while `Validate` mends it. `Apply` and `Read` do not check it themselves.
 */
#include "services/palettes/color_schemes/color_scheme.h"

#include "engine/content/type.h"

namespace nightjar {

namespace ColorSchemes {

using PatternAndData = ColorSchemeElement::PatternAndData;

void PatternAndData::Describe(Type<PatternAndData>& type)
{
    type.Field("pattern", &PatternAndData::pattern);
    type.Field("data", &PatternAndData::data);
}

void PatternAndData::SetToTarget(const TargetElement& target) const
{
    if (!pattern) {
        return;
    }
    // `next` moves on only at elements that are not constant. If the first and third of four are
    // constant, `data[0]` goes to the second and `data[1]` to the fourth.
    for (int next = 0; const PatternElementSerializer& element : pattern->Elements()) {
        element.GetPatternElement().SetDataToTarget(target, element.IsConstant() ? element.Constant() : data[next++]);
    }
}

void PatternAndData::GetFromTarget(const TargetElement& target)
{
    if (!pattern) {
        return;
    }
    for (int next = 0; const PatternElementSerializer& element : pattern->Elements()) {
        // Constants have no slot in `data`, so they must not use up an index.
        if (!element.IsConstant()) {
            element.GetPatternElement().GetDataFromTarget(data[next++], target);
        }
    }
}

void PatternAndData::AddWhatItSets(const TargetElement& target, std::set<std::string>& settings) const
{
    if (!pattern) {
        return;
    }
    for (const PatternElementSerializer& element : pattern->Elements()) {
        if (std::string setting = element.GetPatternElement().WhatItSets(target); !setting.empty()) {
            settings.insert(std::move(setting));
        }
    }
}

bool PatternAndData::Fits(const TargetElement& target) const
{
    // Compares the number, order and types of the values, but not their names or contents. An
    // entry without a pattern fits any target.
    return !pattern ||
           (target.type == pattern->TargetTypeRestriction() &&
            std::ranges::equal(data, PatternSO::InitData(pattern), {}, &DataElement::type, &DataElement::type));
}

bool PatternAndData::Validate(TargetElement& target)
{
    if (Fits(target)) {
        return true;
    }
    // `pattern` is set here, as an entry without one has already passed `Fits`.
    arrayLabel = pattern->Name();
    target.type = pattern->TargetTypeRestriction();
    // Lays out the slots that `GetFromTarget` fills by index, so it has to come first. The old
    // values are dropped.
    data = PatternSO::InitData(pattern);
    GetFromTarget(target);
    return false;
}

void ColorSchemeElement::Describe(Type<ColorSchemeElement>& type)
{
    type.Field("target", &ColorSchemeElement::target);
    type.Field("patterns", &ColorSchemeElement::patterns);
}

bool ColorSchemeElement::Validate()
{
    bool valid = true;
    for (PatternAndData& entry : patterns) {
        // The call stands left of `&&` so that the remaining entries are still mended after one
        // has failed.
        valid = entry.Validate(target) && valid;
    }
    if (target.type == TargetElement::Type::None) {
        arrayLabel = "Non-target";
    } else {
        arrayLabel = target.Get() ? target.Get()->Name() : "Patterns";
    }
    return valid;
}

NIGHTJAR_CLASS(ColorScheme);

void ColorScheme::Describe(Type<ColorScheme>& type)
{
    type.Field("autoUpdate", &ColorScheme::autoUpdate);
    type.Field("elements", &ColorScheme::elements);
    type.Rule(&ColorScheme::CheckAuthoring);
}

void ColorScheme::ApplyPublic() const
{
    for (const ColorSchemeElement& element : elements) {
        for (const PatternAndData& entry : element.patterns) {
            entry.SetToTarget(element.target);
        }
    }
}

void ColorScheme::Apply() const
{
    ApplyPublic();
    OnApply.Raise();
}

void ColorScheme::Read()
{
    for (ColorSchemeElement& element : elements) {
        for (PatternAndData& entry : element.patterns) {
            entry.GetFromTarget(element.target);
        }
    }
}

std::set<std::string> ColorScheme::WhatItSets() const
{
    // A set, so a setting that several patterns write is named once.
    std::set<std::string> settings;
    for (const ColorSchemeElement& element : elements) {
        for (const PatternAndData& entry : element.patterns) {
            entry.AddWhatItSets(element.target, settings);
        }
    }
    return settings;
}

void ColorScheme::Validate()
{
    for (ColorSchemeElement& element : elements) {
        // One mended element turns `autoUpdate` off, and it stays off until something sets it
        // again. As above, the call comes first so that no element is skipped.
        autoUpdate = element.Validate() && autoUpdate;
    }
    if (autoUpdate) {
        // Raises `OnApply` too, so listeners hear of a tool's change.
        Apply();
    }
}

void ColorScheme::CheckAuthoring(Complaints& complaints) const
{
    for (const ColorSchemeElement& element : elements) {
        for (const PatternAndData& entry : element.patterns) {
            if (!entry.Fits(element.target)) {
                // Reading the name needs no check, since `Fits` is true wherever the pattern is
                // missing.
                complaints.push_back("the target or the values do not fit the pattern " + entry.pattern->Name());
            }
        }
    }
}

}  // namespace ColorSchemes

}  // namespace nightjar
