/*
 * Picks the one field that a type tag selects, for targets and for stored values. `VisitData`
 * alone pairs a data type with its field, and both getting and setting go through it, so they
 * cannot disagree. Fields of other types keep what they hold but are ignored.
 */
#include "services/palettes/color_schemes/elements.h"

#include "engine/content/type.h"
#include "engine/render/material.h"

namespace nightjar {

namespace ColorSchemes {
namespace {

/// Calls `visit` with the field of the element's type.
template <class Element, class Visit>
auto VisitData(Element& element, Visit visit)
{
    // A new data type needs its own case here, or it would fall through to `gradientData`. `visit`
    // must return the same type for all fields, because the return type is deduced.
    switch (element.type) {
    case DataElement::Type::Bool:
        return visit(element.boolData);
    case DataElement::Type::Int:
        return visit(element.intData);
    case DataElement::Type::Float:
        return visit(element.floatData);
    case DataElement::Type::Color:
        return visit(element.colorData);
    case DataElement::Type::Vector3:
        return visit(element.vectorData);
    case DataElement::Type::Texture:
        return visit(element.textureData);
    case DataElement::Type::Material:
        return visit(element.materialData);
    case DataElement::Type::Gradient:
        break;
    }
    return visit(element.gradientData);
}

}  // namespace

void TargetElement::Describe(nightjar::Type<TargetElement>& description)
{
    description.Field("type", &TargetElement::type);
    description.Field("targetMaterial", &TargetElement::targetMaterial);
    description.Field("targetColorVariable", &TargetElement::targetColorVariable);
    description.Field("targetFloatVariable", &TargetElement::targetFloatVariable);
    description.Field("targetVector3Variable", &TargetElement::targetVector3Variable);
}

Ref<Asset> TargetElement::Get() const
{
    // The order must follow `Type`: `ColorVariable` is 2 and finds `targetColorVariable` at index
    // 2. `None` gives null, as does a type whose reference is not set. A value beyond the list
    // makes `at` throw.
    const std::array<Ref<Asset>, 5> byType{nullptr, targetMaterial, targetColorVariable, targetFloatVariable,
                                           targetVector3Variable};
    return byType.at(static_cast<std::size_t>(type));
}

void DataElement::Describe(nightjar::Type<DataElement>& description)
{
    description.Field("name", &DataElement::name);
    description.Field("type", &DataElement::type).Required();
    description.Field("boolData", &DataElement::boolData);
    description.Field("intData", &DataElement::intData);
    description.Field("floatData", &DataElement::floatData);
    description.Field("colorData", &DataElement::colorData);
    description.Field("vectorData", &DataElement::vectorData);
    description.Field("textureData", &DataElement::textureData);
    description.Field("materialData", &DataElement::materialData);
    description.Field("gradientData", &DataElement::gradientData);
}

PaletteValue DataElement::Get() const
{
    // Wrapping the field in a `PaletteValue` gives the visits their common return type.
    return VisitData(*this, [](const auto& field) { return PaletteValue(field); });
}

void DataElement::Set(const PaletteValue& value)
{
    // `T` comes from the field, so the element's present type decides how the value is read. The
    // type itself does not change.
    VisitData(*this, [&]<class T>(T& field) { field = ValueAs<T>(value); });
}

void DataElement::Set(const PaletteValue& value, Type newType)
{
    // The type has to change first, because `Set` chooses the field by it. The other way round,
    // the value would go into the old type's field.
    type = newType;
    Set(value);
}

}  // namespace ColorSchemes

}  // namespace nightjar
