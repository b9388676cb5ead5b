#pragma once

#include "services/palettes/color_schemes/pattern_elements.h"

namespace nightjar {

namespace ColorSchemes {

enum class PatternElementType { MaterialCopy, MaterialChange, RenderSettings, SetVariables };

/// One element of a pattern, of whichever kind the pattern is, with its value if that is the same in every palette.
class PatternElementSerializer {
public:
    const PatternElement& GetPatternElement() const;
    std::string GetDataName() const { return GetPatternElement().GetDataName(); }
    DataElement::Type GetDataType() const { return GetPatternElement().GetDataType(); }
    TargetElement::Type GetTargetType() const { return GetPatternElement().GetTargetType(); }

    bool IsConstant() const { return isConstant; }
    const DataElement& Constant() const { return dataConst; }

    static void Describe(Type<PatternElementSerializer>& type);

private:
    friend class PatternSO;

    PatternElementType currentType = PatternElementType::MaterialCopy;
    MaterialCopyPatternElement matCopySerialization;
    MaterialChangePatternElement matChangeSerialization;
    RenderSettingsPatternElement renderSettingsSerialization;
    SetVariablesPatternElement setVariablesSerialization;
    bool isConstant = false;
    DataElement dataConst;
};

/// Says which properties of a target a `ColorScheme` sets.
class PatternSO : public Asset {
public:
    /// One value for each element that is not constant, named and typed after it. Empty for no pattern.
    static List<DataElement> InitData(Ref<PatternSO> fromPattern);
    static TargetElement InitTarget(const PatternSO& fromPattern)
    {
        return {.type = fromPattern.targetTypeRestriction};
    }

    TargetElement::Type TargetTypeRestriction() const { return targetTypeRestriction; }
    const List<PatternElementSerializer>& Elements() const { return elements; }

    static void Describe(Type<PatternSO>& type);

private:
    void OnLoad() override;

    TargetElement::Type targetTypeRestriction = TargetElement::Type::None;
    PatternElementType currentType = PatternElementType::MaterialCopy;  // of all its elements
    List<PatternElementSerializer> elements;
};

}  // namespace ColorSchemes

}  // namespace nightjar
