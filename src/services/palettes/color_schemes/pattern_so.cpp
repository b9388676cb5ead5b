/*
 * Loads patterns and prepares the data that a palette needs for them. Each serializer holds all
 * four kinds of element side by side, and the type handed down by its pattern in OnLoad selects
 * the one in use.
 */
#include "services/palettes/color_schemes/pattern_so.h"

#include "engine/content/type.h"

namespace nightjar {

namespace ColorSchemes {

void PatternElementSerializer::Describe(Type<PatternElementSerializer>& type)
{
    type.Field("matChangeSerialization", &PatternElementSerializer::matChangeSerialization);
    type.Field("renderSettingsSerialization", &PatternElementSerializer::renderSettingsSerialization);
    type.Field("setVariablesSerialization", &PatternElementSerializer::setVariablesSerialization);
    type.Field("isConstant", &PatternElementSerializer::isConstant);
    type.Field("dataConst", &PatternElementSerializer::dataConst);
}

const PatternElement& PatternElementSerializer::GetPatternElement() const
{
    // In the order of PatternElementType: MaterialCopy is 0 and SetVariables is 3. The result
    // points into this serializer and must not outlive it.
    const std::array<const PatternElement*, 4> byType{&matCopySerialization, &matChangeSerialization,
                                                      &renderSettingsSerialization, &setVariablesSerialization};
    return *byType.at(static_cast<std::size_t>(currentType));
}

NIGHTJAR_CLASS(PatternSO);

void PatternSO::Describe(Type<PatternSO>& type)
{
    type.Field("targetTypeRestriction", &PatternSO::targetTypeRestriction).Required();
    type.Field("currentType", &PatternSO::currentType).Required();
    type.Field("elements", &PatternSO::elements);
}

List<DataElement> PatternSO::InitData(Ref<PatternSO> fromPattern)
{
    List<DataElement> data;
    if (!fromPattern) {
        return data;
    }
    for (const PatternElementSerializer& element : fromPattern->elements) {
        // Constants carry their own value, so three elements with one constant give two entries.
        if (!element.IsConstant()) {
            data.push_back({.name = element.GetDataName(), .type = element.GetDataType()});
        }
    }
    return data;
}

void PatternSO::OnLoad()
{
    for (PatternElementSerializer& element : elements) {
        // Must come first, because the two calls below go through currentType. Otherwise they
        // would describe the default, a material copy.
        element.currentType = currentType;
        element.dataConst.type = element.GetDataType();
        element.dataConst.name = element.GetDataName();
    }
}

}  // namespace ColorSchemes

}  // namespace nightjar
