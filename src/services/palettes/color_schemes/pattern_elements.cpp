/*
 * Reads and writes single palette values for each kind of pattern element. Reading moves a value
 * from a TargetElement into a DataElement, and writing moves it the other way. Material and
 * variable elements first pass a check that logs what is missing, and they then leave both sides
 * unchanged. Render settings are reached by their type alone and need no target. Several methods
 * use a configured enum as an array index or cast it to another enum, so the order of those enums
 * is part of the logic.
 */
#include "services/palettes/color_schemes/pattern_elements.h"

#include "engine/content/type.h"
#include "engine/render/material.h"
#include "foundation/logging/dlog.h"

namespace nightjar {

namespace ColorSchemes {
namespace {

// Logs a missing target itself, so callers only have to stop when this returns false. The data is
// used for nothing but the message.
bool HasMaterial(const TargetElement& target, const DataElement& data)
{
    if (!target.targetMaterial) {
        DLog::Error("No target here! Target:{}; data: {}", NameOf(target.type), NameOf(data.type));
    }
    return static_cast<bool>(target.targetMaterial);
}

bool HasBothMaterials(const TargetElement& target, const DataElement& data)
{
    // The target is checked first, so when both materials are missing only the target is logged.
    if (!HasMaterial(target, data)) {
        return false;
    }
    if (!data.materialData) {
        DLog::Error("No data here! Target:{}; data: {}", NameOf(target.type), NameOf(data.type));
    }
    return static_cast<bool>(data.materialData);
}

}  // namespace

void MaterialCopyPatternElement::GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const
{
    if (HasBothMaterials(targetForData, dataToChange)) {
        // Copies into the material that the data already holds. None is created here, so the data
        // must have been given one before a target can be read into it.
        dataToChange.materialData->CopyFrom(*targetForData.targetMaterial);
    }
}

void MaterialCopyPatternElement::SetDataToTarget(const TargetElement& settedTarget,
                                                 const DataElement& dataForTarget) const
{
    if (HasBothMaterials(settedTarget, dataForTarget)) {
        // The target is const, but that only fixes which material is meant; the material behind it
        // is overwritten.
        settedTarget.targetMaterial->CopyFrom(*dataForTarget.materialData);
    }
}

std::string MaterialCopyPatternElement::WhatItSets(const TargetElement& target) const
{
    // Checks the material directly and not through HasMaterial, so asking for a name without a
    // target logs nothing.
    return target.targetMaterial ? MaterialSetting(*target.targetMaterial, "") : "";
}

void MaterialChangePatternElement::Describe(Type<MaterialChangePatternElement>& type)
{
    type.Field("materialDataType", &MaterialChangePatternElement::materialDataType);
    // Required because each read and write looks up this name, whichever data type is chosen.
    type.Field("shaderPropertyName", &MaterialChangePatternElement::shaderPropertyName).Required();
    type.Field("schemePropertyName", &MaterialChangePatternElement::schemePropertyName);
}

DataElement::Type MaterialChangePatternElement::GetDataType() const
{
    using enum DataElement::Type;
    // The order must follow MaterialDataType: IntegerData is 2 and gives Int, KeywordSet is 4 and
    // gives Bool. A kind added to the enum but not here makes at() throw.
    return std::array{Color, Float, Int, Texture, Bool}.at(static_cast<std::size_t>(materialDataType));
}

void MaterialChangePatternElement::GetDataFromTarget(DataElement& dataToChange,
                                                     const TargetElement& targetForData) const
{
    if (!HasMaterial(targetForData, dataToChange)) {
        return;
    }
    const Material& material = *targetForData.targetMaterial;
    // A keyword is only on or off, so it is read as a bool and never reaches the cast to
    // MaterialProperty below.
    if (materialDataType == MaterialDataType::KeywordSet) {
        dataToChange.Set(material.HasKeyword(shaderPropertyName));
    } else {
        dataToChange.Set(ReadProperty(material, static_cast<MaterialProperty>(materialDataType), shaderPropertyName));
    }
}

void MaterialChangePatternElement::SetDataToTarget(const TargetElement& settedTarget,
                                                   const DataElement& dataForTarget) const
{
    if (!HasMaterial(settedTarget, dataForTarget)) {
        return;
    }
    Material& material = *settedTarget.targetMaterial;
    if (materialDataType == MaterialDataType::KeywordSet) {
        material.SetKeyword(shaderPropertyName, dataForTarget.boolData);
    } else {
        // The cast keeps the number, so MaterialDataType and MaterialProperty must list color,
        // float, integer and texture in the same order.
        WriteProperty(material, static_cast<MaterialProperty>(materialDataType), shaderPropertyName,
                      dataForTarget.Get());
    }
}

std::string MaterialChangePatternElement::WhatItSets(const TargetElement& target) const
{
    if (!target.targetMaterial) {
        return "";
    }
    const bool keyword = materialDataType == MaterialDataType::KeywordSet;
    // The prefix keeps a keyword apart from a property of the same name: _Glow is passed on as
    // "_Glow" for a property and as "keyword _Glow" for a keyword.
    return MaterialSetting(*target.targetMaterial, keyword ? "keyword " + shaderPropertyName : shaderPropertyName);
}

void RenderSettingsPatternElement::Describe(Type<RenderSettingsPatternElement>& type)
{
    type.Field("renderSettingsType", &RenderSettingsPatternElement::renderSettingsType);
    type.Shorthand("renderSettingsType");
}

std::string RenderSettingsPatternElement::GetDataName() const
{
    return std::string(NameOf(renderSettingsType));
}

DataElement::Type RenderSettingsPatternElement::GetDataType() const
{
    // A setting that does not hold a color is treated as a float, so those are the two kinds of
    // data this element can ask for.
    return HoldsColor(renderSettingsType) ? DataElement::Type::Color : DataElement::Type::Float;
}

void RenderSettingsPatternElement::GetDataFromTarget(DataElement& dataToChange, const TargetElement&) const
{
    dataToChange.Set(ReadRenderSetting(renderSettingsType));
}

void RenderSettingsPatternElement::SetDataToTarget(const TargetElement&, const DataElement& dataForTarget) const
{
    WriteRenderSetting(renderSettingsType, dataForTarget.Get());
}

std::string RenderSettingsPatternElement::WhatItSets(const TargetElement&) const
{
    return RenderSetting(renderSettingsType);
}

void SetVariablesPatternElement::Describe(Type<SetVariablesPatternElement>& type)
{
    type.Field("variableType", &SetVariablesPatternElement::variableType);
    type.Shorthand("variableType");
}

DataElement::Type SetVariablesPatternElement::GetDataType() const
{
    using enum DataElement::Type;
    // Indexed by VariableType, as is the array in GetTargetType: Vector3Variable is 2 and gives
    // Vector3 here and Vector3Variable there. A new kind needs the same position in both.
    return std::array{Color, Float, Vector3}.at(static_cast<std::size_t>(variableType));
}

TargetElement::Type SetVariablesPatternElement::GetTargetType() const
{
    using enum TargetElement::Type;
    return std::array{ColorVariable, FloatVariable, Vector3Variable}.at(static_cast<std::size_t>(variableType));
}

void SetVariablesPatternElement::GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const
{
    // The kind is tested before the variable, so a Vector3Variable element matches neither branch:
    // dataToChange keeps its old value and nothing is logged.
    if (variableType == VariableType::ColorVariable && HasVariable(targetForData)) {
        dataToChange.Set(targetForData.targetColorVariable->Value());
    } else if (variableType == VariableType::FloatVariable && HasVariable(targetForData)) {
        dataToChange.Set(targetForData.targetFloatVariable->Value());
    }
}

void SetVariablesPatternElement::SetDataToTarget(const TargetElement& settedTarget,
                                                 const DataElement& dataForTarget) const
{
    if (!HasVariable(settedTarget)) {
        return;
    }
    if (variableType == VariableType::ColorVariable) {
        settedTarget.targetColorVariable->SetValue(dataForTarget.colorData);
    } else if (variableType == VariableType::FloatVariable) {
        settedTarget.targetFloatVariable->SetValue(dataForTarget.floatData);
    } else {
        // Takes whatever is neither color nor float, so a further VariableType would need its own
        // branch before this one.
        settedTarget.targetVector3Variable->SetValue(dataForTarget.vectorData);
    }
}

std::string SetVariablesPatternElement::WhatItSets(const TargetElement& target) const
{
    TargetElement ofItsKind = target;
    // The type is set on a copy before Get is called, so the kind configured here decides which
    // variable is named and the caller's target is unchanged.
    ofItsKind.type = GetTargetType();
    return ofItsKind.Get() ? VariableSetting(*ofItsKind.Get()) : "";
}

// Takes the target by value because it overwrites the type with this element's own kind before
// asking for the variable.
bool SetVariablesPatternElement::HasVariable(TargetElement target) const
{
    target.type = GetTargetType();
    if (!target.Get()) {
        DLog::Error("Has no color variable to get!");
    }
    return static_cast<bool>(target.Get());
}

}  // namespace ColorSchemes

}  // namespace nightjar
