#pragma once

#include "services/palettes/color_schemes/color_scheme.h"
#include "services/palettes/library/color_scheme_so.h"

namespace nightjar {

class LocationSpecific;
class Mesh;
class MeshRenderer;

/// The look of a group of contracts: its palettes, its icon, and what it puts in place of the marked objects.
class LocationSettings : public Asset {
public:
    struct TemplateChangeElement {
        static void Describe(Type<TemplateChangeElement>& type);

        Ref<LocationSpecific> original;
        // With neither, the object is just removed.
        Ref<Object> newTemplate;
        List<Ref<Object>> alternativeTemplates;  // one of them at random
    };

    struct MeshMatChangeElement {
        static void Describe(Type<MeshMatChangeElement>& type);

        Ref<LocationSpecific> original;
        Ref<Material> newMat;
        Ref<Mesh> newMesh;
        Ref<Material> matForAdditional;
        List<Ref<Mesh>> alternativeMeshes;  // one of them at random, unless there is a `newMesh`
    };

    using Renderers = List<Ref<MeshRenderer>>;

    Ref<Sprite> LocationSprite() const { return locationSprite; }
    Ref<ColorSchemeSO> GetColorScheme() const { return colorScheme; }
    const List<Ref<ColorSchemes::ColorScheme>>& AdditionalColorSchemes() const { return additionalColorSchemes; }

    /// Nothing if it has no such entry. Otherwise `sceneObj` is gone, and this is its replacement, or none.
    std::optional<Ref<Object>> ChangeTemplate(Object& sceneObj, std::string_view uniqueString) const;
    /// Returns whether it has such an entry.
    bool ChangeMeshMat(std::string_view uniqueString, Ref<MeshRenderer> meshRenderer, Ref<MeshRenderer> meshFilter,
                       const Renderers& additionalMatRenderers) const;
    /// The first, or failing that the second.
    Ref<Object> ChangeSomething(std::string_view uniqueString, Object& sceneObj, Ref<MeshRenderer> matRenderer,
                                Ref<MeshRenderer> meshFilter, const Renderers& additionalMatRenderer) const;

    /// Nothing of one level's look is put back before the next, so every location's palette has to set all that the
    /// others set, and an extra palette only what they all set.
    static void CheckPalettesAlike(const List<Ref<LocationSettings>>& locations, Complaints& complaints);

    static void Describe(Type<LocationSettings>& type);

private:
    void CheckAuthoring(Complaints& complaints) const;

    Ref<Sprite> locationSprite;
    Ref<ColorSchemeSO> colorScheme;
    List<Ref<ColorSchemes::ColorScheme>> additionalColorSchemes;  // its contracts take turns with them
    List<TemplateChangeElement> templateChange;
    List<MeshMatChangeElement> meshMatChange;
};

}  // namespace nightjar
