#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

class LevelManager;
class LocationSpecific;

/// An object that has replaced a marker, and that marker's name.
struct LocationChangeInfo {
    Ref<Object> obj;
    std::string id;
};

/// Spares a slow device the furniture's shadows and the street.
class QualityLevelSetup {
public:
    static void SetQuality(const List<LocationChangeInfo>& changedObjects);
};

/// Dresses the level as its location, once, as it wakes.
class LocationManager : public SingletonMono<LocationManager> {
public:
    void SetLevelScheme() const;
    void ApplyTemplateChange(LocationChangeInfo info) { changedObjects.push_back(std::move(info)); }

    static void Describe(Type<LocationManager>& type);

private:
    void OnWake() override;

    List<Ref<LocationSpecific>> allLocObjs;
    List<LocationChangeInfo> changedObjects;
    Ref<LevelManager> levelManager;
};

}  // namespace nightjar
