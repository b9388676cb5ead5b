/*
 * Applies the level's location to each marker in the scene on waking, then sets the colour scheme
 * and trims detail for low quality. Objects that replaced a marker are gathered in changedObjects,
 * which is what the quality step works on, so it has to run last. A level without a location keeps
 * its markers and colours as they are.
 */
#include "levels/locations/location_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"
#include "levels/locations/location_settings.h"
#include "levels/locations/location_specific.h"
#include "levels/progression/level_manager.h"
#include "services/palettes/scheme_swapper.h"

namespace nightjar {

void QualityLevelSetup::SetQuality(const List<LocationChangeInfo>& changedObjects)
{
    if (Quality::Level() != QualityLevel::Low) {
        return;
    }
    for (const auto& [obj, id] : changedObjects) {
        if (id.starts_with("fur")) {
            // Inactive children are included, so parts switched on later cast no shadows either.
            for (const Ref<MeshRenderer>& renderer : obj->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
                renderer->SetCastsShadows(false);
            }
        } else if (id == "street_background") {
            obj->SetActive(false);
        }
    }
}

NIGHTJAR_CLASS(LocationManager);

void LocationManager::Describe(Type<LocationManager>& type)
{
    type.Field("levelManager", &LocationManager::levelManager).Required();
}

void LocationManager::OnWake()
{
    const Ref<LocationSettings> location = levelManager->GetLocation();
    allLocObjs = Scenes::FindAll<LocationSpecific>();
    if (location) {
        for (const Ref<LocationSpecific>& marker : allLocObjs) {
            // An empty result means no new object to record, so the quality step never sees that
            // marker.
            if (const Ref<Object> newObject = marker->Apply(*location)) {
                ApplyTemplateChange({newObject, marker->UniqueString()});
            }
        }
        SetLevelScheme();
    }
    QualityLevelSetup::SetQuality(changedObjects);
}

void LocationManager::SetLevelScheme() const
{
    // Dereferenced unchecked: callers must make sure the level has a location, as OnWake does.
    const LocationSettings& location = *levelManager->GetLocation();
    const auto& extras = location.AdditionalColorSchemes();
    // Packs take turns with the extra palettes: with three of them, pack 5 gets index 2. The check
    // for an empty list also keeps the modulo from dividing by zero.
    SchemeSwapper::Instance()->SetScheme(
        location.GetColorScheme(), extras.empty() ? nullptr : extras[levelManager->GetPackNumber() % extras.Count()]);
}

}  // namespace nightjar
