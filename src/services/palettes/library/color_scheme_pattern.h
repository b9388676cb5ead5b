#pragma once

#include "foundation/variables/variables.h"
#include "services/palettes/library/ref_connector.h"
#include "services/palettes/palette_value.h"

namespace nightjar {

inline namespace Zantric {

/// Says which properties of one kind of target a palette sets, and in what order. The values are the palette's.
class ColorSchemePattern : public Asset {
public:
    enum class TargetType { Template_RefConnector, Material, ColorVariable, FloatVariable, RenderSettings };
    enum class ElementType { MaterialData, ComponentData, MaterialChange };
    /// `MaterialData` is a whole material.
    enum class MaterialDataType { ColorData, FloatData, IntegerData, TextureData, MaterialData };
    enum class ComponentDataType { PS_StartColor, TR_ColorGradient };
    enum class MaterialChangeType { ChangeMaterial, ChangeSprite };
    enum class DataType { None = -1, Color, Float, Integer, Texture, Material, Sprite, Gradient };

    /// A pattern uses the one that its target type names.
    struct Targets {
        Ref<RefConnector> connector;
        Ref<Material> mat;
        Ref<ColorVariable> colVar;
        Ref<FloatVariable> floatVar;
    };

    class PatternElement {
    public:
        DataType GetDataType() const;
        /// Both skip a target or a part that is missing.
        void SetData(const Targets& targets, const PaletteValue& value) const;
        PaletteValue GetData(const Targets& targets) const;
        /// Names what it sets in these targets, in the same words for either kind of palette; empty for nothing.
        std::string WhatItSets(const Targets& targets) const;

        static void Describe(Type<PatternElement>& type);

    private:
        friend class ColorSchemePattern;

        bool IsWholeMaterial() const { return materialDataType == MaterialDataType::MaterialData; }
        /// The material whose property it sets, if it sets one.
        Ref<Material> MaterialIn(const Targets& targets) const;
        Ref<Object> ObjectIn(const Targets& targets) const;
        void SetOnObject(Object& object, const PaletteValue& value) const;
        PaletteValue GetFromObject(const Object& object) const;

        std::string propertyName;  // for whoever reads the file
        int applyToElement = 0;    // an index into the connector's lists
        ElementType elementType = ElementType::MaterialData;
        MaterialDataType materialDataType = MaterialDataType::ColorData;
        ComponentDataType particleSystemDataType = ComponentDataType::PS_StartColor;
        MaterialChangeType materialChangeType = MaterialChangeType::ChangeMaterial;
        RenderSettingsType renderSettingsType = RenderSettingsType::SkyColor;
        std::string shaderPropertyName;
        Ref<ColorSchemePattern> owner;
    };

    const List<PatternElement>& Elements() const { return elements; }

    static void Describe(Type<ColorSchemePattern>& type);

private:
    void OnLoad() override;

    TargetType targetType = TargetType::Template_RefConnector;
    List<PatternElement> elements;
};

}  // namespace Zantric

}  // namespace nightjar
