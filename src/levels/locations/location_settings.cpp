/*
 * Holds a location's look as two tables keyed by a marker's unique string: one swaps whole
 * objects, the other only materials and meshes. ChangeSomething tries the object table first and
 * turns to the other only if the first has no entry. Two checks report authoring mistakes as
 * complaints: CheckAuthoring looks at one location's entries, CheckPalettesAlike compares the
 * palettes of all the locations given.
 */
#include "levels/locations/location_settings.h"

#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "levels/locations/location_specific.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

// The first match wins, so a second entry for the same string has no effect. The pointer leads
// into the table itself and holds only while the table is unchanged.
template <class Entry>
const Entry* FindEntry(const List<Entry>& table, std::string_view uniqueString)
{
    const auto found =
        std::ranges::find_if(table, [&](const Entry& entry) { return entry.original->UniqueString() == uniqueString; });
    return found == table.end() ? nullptr : &*found;
}

template <class T>
Ref<T> AnyOf(const List<Ref<T>>& choices)
{
    // The list must not be empty, which both callers check first.
    return choices[Random::Range(0, choices.Count())];
}

Ref<Object> PutInPlaceOf(const Transform& place, Ref<Object> replacement)
{
    const Ref<Object> copy = Instantiate(
        replacement, {.parent = place.Parent(), .position = place.Position(), .rotation = place.Rotation()});
    // Parent, position and rotation are given on creation; the local scale is copied here, so a
    // stretched marker gives a replacement stretched alike.
    copy->GetTransform().SetLocalScale(place.LocalScale());
    return copy;
}

}  // namespace

void LocationSettings::TemplateChangeElement::Describe(Type<TemplateChangeElement>& type)
{
    type.Field("original", &TemplateChangeElement::original).Required();
    type.Field("newTemplate", &TemplateChangeElement::newTemplate);
    type.Field("alternativeTemplates", &TemplateChangeElement::alternativeTemplates);
}

void LocationSettings::MeshMatChangeElement::Describe(Type<MeshMatChangeElement>& type)
{
    type.Field("original", &MeshMatChangeElement::original).Required();
    type.Field("newMat", &MeshMatChangeElement::newMat);
    type.Field("newMesh", &MeshMatChangeElement::newMesh);
    type.Field("matForAdditional", &MeshMatChangeElement::matForAdditional);
    type.Field("alternativeMeshes", &MeshMatChangeElement::alternativeMeshes);
}

NIGHTJAR_CLASS(LocationSettings);

void LocationSettings::Describe(Type<LocationSettings>& type)
{
    type.Field("locationSprite", &LocationSettings::locationSprite).Required();
    type.Field("colorScheme", &LocationSettings::colorScheme);
    type.Field("additionalColorSchemes", &LocationSettings::additionalColorSchemes);
    type.Field("templateChange", &LocationSettings::templateChange);
    type.Field("meshMatChange", &LocationSettings::meshMatChange);
    type.Rule(&LocationSettings::CheckAuthoring);
}

void LocationSettings::CheckAuthoring(Complaints& complaints) const
{
    for (const TemplateChangeElement& entry : templateChange) {
        // ChangeTemplate handles the two fields one after the other, so an entry with both would
        // create two objects and return only the second.
        if (entry.newTemplate && !entry.alternativeTemplates.empty()) {
            complaints.push_back(fmt::format("the entry for {} would put two objects in its place: give it a "
                                             "newTemplate or alternativeTemplates, not both",
                                             entry.original->UniqueString()));
        }
    }
}

// The result has two levels: no value means there is no entry and sceneObj is untouched, while a
// value holding a null reference means that sceneObj was removed with nothing in its place.
std::optional<Ref<Object>> LocationSettings::ChangeTemplate(Object& sceneObj, std::string_view uniqueString) const
{
    const TemplateChangeElement* entry = FindEntry(templateChange, uniqueString);
    if (!entry) {
        return std::nullopt;
    }
    Ref<Object> newObject;
    if (entry->newTemplate) {
        newObject = PutInPlaceOf(sceneObj.GetTransform(), entry->newTemplate);
    }
    if (!entry->alternativeTemplates.empty()) {
        newObject = PutInPlaceOf(sceneObj.GetTransform(), AnyOf(entry->alternativeTemplates));
    }
    // Removal comes last because the replacement copies its place from sceneObj's transform.
    sceneObj.SetActive(false);
    Destroy(sceneObj);
    return newObject;
}

bool LocationSettings::ChangeMeshMat(std::string_view uniqueString, Ref<MeshRenderer> meshRenderer,
                                     Ref<MeshRenderer> meshFilter, const Renderers& additionalMatRenderers) const
{
    const MeshMatChangeElement* entry = FindEntry(meshMatChange, uniqueString);
    if (!entry) {
        return false;
    }
    // A renderer with several materials keeps them; only one with a single material or none is
    // given the new one.
    if (meshRenderer && entry->newMat && meshRenderer->Materials().Count() <= 1) {
        meshRenderer->SetMaterial(entry->newMat);
    }
    if (meshFilter && !entry->alternativeMeshes.empty()) {
        meshFilter->SetMesh(AnyOf(entry->alternativeMeshes));
    }
    // Comes after the random pick and so overrides it when an entry has both.
    if (meshFilter && entry->newMesh) {
        meshFilter->SetMesh(entry->newMesh);
    }
    for (const Ref<MeshRenderer>& renderer : additionalMatRenderers) {
        renderer->SetMaterial(entry->matForAdditional);
    }
    // True says only that an entry was found, even if none of its fields led to a change.
    return true;
}

Ref<Object> LocationSettings::ChangeSomething(std::string_view uniqueString, Object& sceneObj,
                                              Ref<MeshRenderer> matRenderer, Ref<MeshRenderer> meshFilter,
                                              const Renderers& additionalMatRenderer) const
{
    // Tests whether there was an entry, not whether there is a new object. A marker removed
    // without replacement thus returns null here, and the mesh step never touches the destroyed
    // object.
    if (const std::optional<Ref<Object>> newObject = ChangeTemplate(sceneObj, uniqueString)) {
        return *newObject;
    }
    ChangeMeshMat(uniqueString, matRenderer, meshFilter, additionalMatRenderer);
    return nullptr;
}

// Compares each location with the first non-null one, which is enough to show that all are alike.
// A location without a palette counts as setting nothing.
void LocationSettings::CheckPalettesAlike(const List<Ref<LocationSettings>>& locations, Complaints& complaints)
{
    Ref<LocationSettings> first;
    std::set<std::string> everySets;
    for (const Ref<LocationSettings>& location : locations) {
        if (!location) {
            continue;
        }
        const std::set<std::string> sets =
            location->colorScheme ? location->colorScheme->WhatItSets() : std::set<std::string>();
        if (!first) {
            first = location;
            everySets = sets;
            continue;
        }
        std::vector<std::string> differences;
        // Needs both inputs sorted, which std::set provides. For {a, c} against {a, b} it gives
        // {b, c}, whichever side each came from.
        std::ranges::set_symmetric_difference(sets, everySets, std::back_inserter(differences));
        if (!differences.empty()) {
            // Names only the first difference, so one location gives at most one complaint here
            // however many settings differ.
            complaints.push_back(fmt::format("the palettes of {} and {} must set the same, but only one sets {}",
                                             first->Id(), location->Id(), differences.front()));
        }
    }
    // Extras are held against the first location's settings, which stand for all of them once the
    // loop above finds no difference.
    for (const Ref<LocationSettings>& location : locations) {
        for (const Ref<ColorSchemes::ColorScheme>& extra :
             location ? location->additionalColorSchemes : List<Ref<ColorSchemes::ColorScheme>>()) {
            for (const std::string& setting : extra->WhatItSets()) {
                // Leaving a setting out is fine: against {a, b}, an extra palette with {b, c} is
                // reported for c, not for the missing a.
                if (!everySets.contains(setting)) {
                    complaints.push_back(fmt::format("{} of {} sets {}, which the locations' own palettes do not",
                                                     extra->Id(), location->Id(), setting));
                }
            }
        }
    }
}

}  // namespace nightjar
