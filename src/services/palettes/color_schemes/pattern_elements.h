/*
 * Defines the interface through which a pattern moves one value in either direction, and its four
 * kinds: whole material, material property or keyword, render setting and variable. The data and
 * target types tell a caller which sort of value and target an element expects, and the get and
 * set methods then work on elements of those types. Most kinds are configured through Describe;
 * copying a material has nothing to configure.
 */
#pragma once

#include "services/palettes/color_schemes/elements.h"

namespace nightjar {

namespace ColorSchemes {

/// Moves one value between a palette and its target. A missing target is logged and skipped.
class PatternElement {
public:
    virtual ~PatternElement() = default;

    virtual std::string GetDataName() const = 0;
    // Can depend on the configured fields, so the answer is only final once those have been
    // loaded.
    virtual DataElement::Type GetDataType() const = 0;
    virtual TargetElement::Type GetTargetType() const = 0;
    // Only dataToChange is written to. It keeps its old value when the target is missing.
    virtual void GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const = 0;
    // The target is const because the element does not replace what it refers to; it changes the
    // material or variable found there.
    virtual void SetDataToTarget(const TargetElement& settedTarget, const DataElement& dataForTarget) const = 0;
    /// Names what it sets in the target, as the library's palettes name it; empty for nothing.
    virtual std::string WhatItSets(const TargetElement& target) const = 0;
};

/// A whole material, with its shader.
class MaterialCopyPatternElement final : public PatternElement {
public:
    std::string GetDataName() const override { return "Copy of"; }
    DataElement::Type GetDataType() const override { return DataElement::Type::Material; }
    TargetElement::Type GetTargetType() const override { return TargetElement::Type::Material; }
    void GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const override;
    void SetDataToTarget(const TargetElement& settedTarget, const DataElement& dataForTarget) const override;
    std::string WhatItSets(const TargetElement& target) const override;
};

/// One property or keyword of a material.
class MaterialChangePatternElement final : public PatternElement {
public:
    // The order matters: GetDataType uses the value as an index, and the first four are cast to
    // MaterialProperty. KeywordSet has to be branched off before that cast.
    enum class MaterialDataType { ColorData, FloatData, IntegerData, TextureData, KeywordSet };

    std::string GetDataName() const override { return schemePropertyName; }
    DataElement::Type GetDataType() const override;
    TargetElement::Type GetTargetType() const override { return TargetElement::Type::Material; }
    void GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const override;
    void SetDataToTarget(const TargetElement& settedTarget, const DataElement& dataForTarget) const override;
    std::string WhatItSets(const TargetElement& target) const override;

    static void Describe(Type<MaterialChangePatternElement>& type);

private:
    // Decides both the type of the data and how the material is accessed, so changing it also
    // changes what GetDataType reports.
    MaterialDataType materialDataType = MaterialDataType::ColorData;
    std::string shaderPropertyName;
    // Only names the data; the material is never searched for it.
    std::string schemePropertyName;
};

// One render setting. The setting's type says everything about where the value lives, so both
// access methods ignore the target they are given.
class RenderSettingsPatternElement final : public PatternElement {
public:
    std::string GetDataName() const override;
    DataElement::Type GetDataType() const override;
    TargetElement::Type GetTargetType() const override { return TargetElement::Type::None; }
    void GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const override;
    void SetDataToTarget(const TargetElement& settedTarget, const DataElement& dataForTarget) const override;
    std::string WhatItSets(const TargetElement& target) const override;

    static void Describe(Type<RenderSettingsPatternElement>& type);

private:
    // Also decides whether the data is a color or a float.
    RenderSettingsType renderSettingsType = RenderSettingsType::SkyColor;
};

/// A variable's value. A vector can be written, but is not read back.
class SetVariablesPatternElement final : public PatternElement {
public:
    // The order matters: GetDataType and GetTargetType each use the value as an index into an
    // array of their own.
    enum class VariableType { ColorVariable, FloatVariable, Vector3Variable };

    std::string GetDataName() const override { return "Value"; }
    DataElement::Type GetDataType() const override;
    TargetElement::Type GetTargetType() const override;
    void GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const override;
    void SetDataToTarget(const TargetElement& settedTarget, const DataElement& dataForTarget) const override;
    std::string WhatItSets(const TargetElement& target) const override;

    static void Describe(Type<SetVariablesPatternElement>& type);

private:
    // Looks for the variable of this element's kind, whatever type the given target has, and logs
    // if there is none.
    bool HasVariable(TargetElement target) const;

    VariableType variableType = VariableType::ColorVariable;
};

}  // namespace ColorSchemes

}  // namespace nightjar
