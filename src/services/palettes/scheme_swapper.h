#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "foundation/variables/references.h"
#include "services/palettes/color_schemes/color_scheme.h"
#include "services/palettes/library/color_scheme_so.h"

namespace nightjar {

class Light;

/// Gives the level its location's look: applies the palettes, and then hands the variables that they have written to
/// the sun and the camera.
class SchemeSwapper : public SingletonMono<SchemeSwapper> {
public:
    /// Either may be none.
    void SetScheme(Ref<ColorSchemeSO> scheme, Ref<ColorSchemes::ColorScheme> additionale);
    /// The last ones again.
    void SetScheme();

    /// The level's sun, which screens with a light of their own switch off for a while.
    Ref<Light> MyLight() const { return light; }

    static void Describe(Type<SchemeSwapper>& type);

private:
    Ref<Light> FindLevelLight() const;

    Ref<Light> light;
    FloatReference angX;
    FloatReference angY;
    FloatReference angZ;
    FloatReference intensity;
    ColorReference camColor;
    Ref<ColorSchemeSO> curScheme;
    Ref<ColorSchemes::ColorScheme> curAdditionalScheme;
};

}  // namespace nightjar
