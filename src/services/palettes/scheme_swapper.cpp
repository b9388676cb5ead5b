/*
 * Applies the remembered palettes and then sets up the level's light and the main camera. That
 * order matters, since the angles, intensity and background are taken from references whose
 * variables the palettes may just have written. Calling it without arguments repeats the last
 * pair.
 */
#include "services/palettes/scheme_swapper.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"

namespace nightjar {

NIGHTJAR_CLASS(SchemeSwapper);

void SchemeSwapper::Describe(Type<SchemeSwapper>& type)
{
    type.Field("light", &SchemeSwapper::light);
    type.Field("angX", &SchemeSwapper::angX).Required();
    type.Field("angY", &SchemeSwapper::angY).Required();
    type.Field("angZ", &SchemeSwapper::angZ).Required();
    type.Field("intensity", &SchemeSwapper::intensity).Required();
    type.Field("camColor", &SchemeSwapper::camColor).Required();
}

void SchemeSwapper::SetScheme(Ref<ColorSchemeSO> scheme, Ref<ColorSchemes::ColorScheme> additionale)
{
    curScheme = scheme;
    curAdditionalScheme = additionale;
    SetScheme();
}

void SchemeSwapper::SetScheme()
{
    if (curScheme) {
        curScheme->SetSchemeToGame();
    }
    // Applied second, so its value stays where both palettes set the same thing.
    if (curAdditionalScheme) {
        curAdditionalScheme->ApplyPublic();
    }
    // The search runs only while no light is held, so the one found first is used again by later
    // calls.
    if (!light) {
        light = FindLevelLight();
    }
    if (light) {
        light->GetTransform().SetEuler({angX.Value(), angY.Value(), angZ.Value()});
        light->intensity = intensity;
    }
    // The level camera, which the camera rig holds, is the one main camera.
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->background = camColor;
    }
}

/// The lights of its own scene are the screens'.
Ref<Light> SchemeSwapper::FindLevelLight() const
{
    for (const Ref<Light>& candidate : Scenes::FindAll<Light>()) {
        if (candidate->GetObject().GetScene() != GetObject().GetScene()) {
            return candidate;
        }
    }
    return nullptr;
}

}  // namespace nightjar
