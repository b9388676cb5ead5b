/*
 * Stores a palette's values and moves them between the palette and the game. Each configuration
 * pairs a pattern with its targets, and each target keeps its values in one list per data type.
 * The pattern's elements are walked in order, with a cursor per list, so an element's value is
 * found by how many of the same type came before it. The cursors therefore have to be reset before
 * each walk, and the lists must hold as many values as the pattern has elements of that type.
 * OnLoad passes the pattern down before any of this can work.
 */
#include "services/palettes/library/color_scheme_so.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

using Configuration = ColorSchemeSO::ConfigurationElement;

}  // namespace

// The one place that ties a data type to its list and cursor; a new type must be added here to be
// stored, counted and checked. Self may be const or not, so checks and changes share the same
// walk.
template <class Self, class Visit>
void Configuration::ForEachList(Self& self, Visit visit)
{
    visit(DataType::Color, self.colorData, self.nColor);
    visit(DataType::Float, self.floatData, self.nFloat);
    visit(DataType::Integer, self.intData, self.nInt);
    visit(DataType::Texture, self.textureData, self.nTexture);
    visit(DataType::Material, self.materialData, self.nMaterial);
    visit(DataType::Sprite, self.spriteData, self.nSprite);
    visit(DataType::Gradient, self.gradientData, self.nGradient);
}

void Configuration::Describe(Type<Configuration>& type)
{
    type.Field("tarObject", &Configuration::tarObject);
    type.Field("tarMat", &Configuration::tarMat);
    type.Field("tarCol", &Configuration::tarCol);
    type.Field("tarFloat", &Configuration::tarFloat);
    type.Field("colorData", &Configuration::colorData);
    type.Field("floatData", &Configuration::floatData);
    type.Field("intData", &Configuration::intData);
    type.Field("textureData", &Configuration::textureData);
    type.Field("materialData", &Configuration::materialData);
    type.Field("spriteData", &Configuration::spriteData);
    type.Field("gradientData", &Configuration::gradientData);
}

void Configuration::SetToObject()
{
    // The cursors keep their position between calls, so a second walk without this would start
    // where the last one ended.
    ResetCounters();
    for (int n = 0; const auto& element : myPattern->Elements()) {
        // For a pattern of Color, Float, Color, elements 0 and 2 take colorData[0] and
        // colorData[1], and element 1 takes floatData[0].
        element.SetData(Targets(), GetData(n++));
    }
}

void Configuration::GetFromObject()
{
    // Makes room for each value first, since SetData writes by index and does not grow the lists.
    // The old values are dropped.
    SetAllArrays();
    ResetCounters();
    for (int n = 0; const auto& element : myPattern->Elements()) {
        SetData(n++, element.GetData(Targets()), false);
    }
}

PaletteValue Configuration::GetData(int elementN)
{
    PaletteValue value;
    ForEachList(*this, [&, wanted = myPattern->Elements()[elementN].GetDataType()](DataType kind, const auto& list,
                                                                                   int& cursor) {
        if (kind == wanted) {
            // Moves only the cursor of the matching list. An element of type None matches no list
            // and gets an empty value.
            value = list[cursor++];
        }
    });
    return value;
}

void Configuration::SetData(int elementN, const PaletteValue& value, bool setToPrevElement)
{
    const DataType wanted = myPattern->Elements()[elementN].GetDataType();
    ForEachList(*this, [&]<class T>(DataType kind, List<T>& list, int& cursor) {
        if (kind == wanted) {
            // Writing to the previous element reuses the slot just passed and leaves the cursor
            // alone: at cursor 2 it writes index 1. A value of that type must have been passed
            // already, as cursor 0 would give index -1.
            list[setToPrevElement ? cursor - 1 : cursor++] = ValueAs<T>(value);
        }
    });
}

void Configuration::SetAllArrays()
{
    ForEachList(*this, [this](DataType kind, auto& list, int&) {
        list.clear();
        list.resize(CountOf(kind));
    });
}

bool Configuration::CheckValidity() const
{
    bool valid = true;
    // The cursor is taken by value, so checking does not disturb a walk. Only the counts are
    // compared, so swapping a Color and a Float element in the pattern leaves the lists valid.
    ForEachList(*this, [&](DataType kind, const auto& list, int) { valid = valid && list.Count() == CountOf(kind); });
    return valid;
}

void Configuration::AddWhatItSets(std::set<std::string>& settings) const
{
    for (const auto& element : myPattern->Elements()) {
        // Elements without a target give an empty name and are left out.
        if (std::string setting = element.WhatItSets(Targets()); !setting.empty()) {
            settings.insert(std::move(setting));
        }
    }
}

ColorSchemePattern::Targets Configuration::Targets() const
{
    // The connector is looked up on the object at each call, so one added or removed later is
    // noticed.
    return {tarObject ? tarObject->Get<RefConnector>() : nullptr, tarMat, tarCol, tarFloat};
}

int Configuration::CountOf(DataType kind) const
{
    return static_cast<int>(
        std::ranges::count(myPattern->Elements(), kind, &ColorSchemePattern::PatternElement::GetDataType));
}

void ColorSchemeSO::PatternConfiguration::Describe(Type<PatternConfiguration>& type)
{
    type.Field("pattern", &PatternConfiguration::pattern).Required();
    type.Field("elements", &PatternConfiguration::elements);
}

// Each element keeps its own reference to the pattern, so setting the field alone would leave them
// on the old one.
void ColorSchemeSO::PatternConfiguration::SetPattern(Ref<ColorSchemePattern> newPattern)
{
    pattern = newPattern;
    for (ConfigurationElement& element : elements) {
        element.SetPattern(pattern);
    }
}

void ColorSchemeSO::PatternConfiguration::CheckValidity()
{
    for (ConfigurationElement& element : elements) {
        if (!element.CheckValidity()) {
            // Repairs as well as checks: one wrong count clears all the lists of that target,
            // including those that were right.
            element.SetAllArrays();
        }
    }
}

NIGHTJAR_CLASS(ColorSchemeSO);

void ColorSchemeSO::Describe(Type<ColorSchemeSO>& type)
{
    type.Field("autoupdate", &ColorSchemeSO::autoupdate);
    type.Field("folded", &ColorSchemeSO::folded);
    type.Field("elements", &ColorSchemeSO::elements);
    type.Rule(&ColorSchemeSO::CheckAuthoring);
}

void ColorSchemeSO::SetSchemeToGame()
{
    for (PatternConfiguration& configuration : elements) {
        std::ranges::for_each(configuration.elements, &ConfigurationElement::SetToObject);
    }
}

void ColorSchemeSO::GetSchemeFromGame()
{
    for (PatternConfiguration& configuration : elements) {
        std::ranges::for_each(configuration.elements, &ConfigurationElement::GetFromObject);
    }
}

std::set<std::string> ColorSchemeSO::WhatItSets() const
{
    // A set, so a setting reached through several targets is listed once.
    std::set<std::string> settings;
    for (const PatternConfiguration& configuration : elements) {
        for (const ConfigurationElement& element : configuration.elements) {
            element.AddWhatItSets(settings);
        }
    }
    return settings;
}

void ColorSchemeSO::OnLoad()
{
    for (PatternConfiguration& configuration : elements) {
        // Looks like assigning the pattern to itself, but it is what passes the loaded pattern on
        // to the elements, which do not load one of their own.
        configuration.SetPattern(configuration.pattern);
    }
}

void ColorSchemeSO::CheckAuthoring(Complaints& complaints) const
{
    for (const PatternConfiguration& configuration : elements) {
        // Reports at most one complaint per configuration, however many of its targets have wrong
        // counts, and changes nothing.
        if (!std::ranges::all_of(configuration.elements, &ConfigurationElement::CheckValidity)) {
            complaints.push_back(fmt::format("each target of {} needs one value for each of its elements",
                                             configuration.pattern->Name()));
        }
    }
}

}  // namespace nightjar
