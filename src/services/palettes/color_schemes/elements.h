#pragma once

#include "foundation/variables/variables.h"
#include "services/palettes/palette_value.h"

namespace nightjar {

namespace ColorSchemes {

/// What a palette writes into. With the type `None` that is the scene's render settings.
struct TargetElement {
    enum class Type { None, Material, ColorVariable, FloatVariable, Vector3Variable };

    Ref<Asset> Get() const;

    static void Describe(nightjar::Type<TargetElement>& description);

    Type type = Type::None;
    Ref<Material> targetMaterial;
    Ref<ColorVariable> targetColorVariable;
    Ref<FloatVariable> targetFloatVariable;
    Ref<Vector3Variable> targetVector3Variable;
};

/// One stored value. Only the field of its type counts.
struct DataElement {
    enum class Type { Bool, Int, Float, Color, Vector3, Texture, Material, Gradient };

    PaletteValue Get() const;
    void Set(const PaletteValue& value);
    void Set(const PaletteValue& value, Type newType);

    static void Describe(nightjar::Type<DataElement>& description);

    std::string name;
    Type type = Type::Bool;
    bool boolData = false;
    int intData = 0;
    float floatData = 0;
    Color colorData;
    Vec3 vectorData;
    Ref<Texture> textureData;
    Ref<Material> materialData;
    Gradient gradientData;
};

}  // namespace ColorSchemes

}  // namespace nightjar
