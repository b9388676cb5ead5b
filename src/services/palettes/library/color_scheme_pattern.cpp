/*
 * Applies palette values to a target, and reads them back, one pattern element at a time. The
 * pattern's target type is considered first: variables and render settings are handled at once,
 * while a connector or a material goes on to ObjectIn and MaterialIn, which find the part meant.
 * GetDataType turns an element's settings into the kind of value it takes, and the object methods
 * branch on that same answer. OnLoad must have run before an element is used, since each decision
 * starts from its owner.
 */
#include "services/palettes/library/color_scheme_pattern.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/image.h"
#include "foundation/logging/dlog.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

using Element = ColorSchemePattern::PatternElement;

/// Those that take a changed material, in the order in which they are asked for theirs.
List<Ref<Renderer>> RenderersOn(const Object& object)
{
    List<Ref<Renderer>> renderers{object.Get<SpriteRenderer>(), object.Get<MeshRenderer>(),
                                  object.Get<TrailRenderer>()};
    // An object seldom has all three, so the missing ones are dropped and callers can use each
    // entry without a check.
    std::erase(renderers, nullptr);
    return renderers;
}

Ref<ParticleSystem> ParticlesOn(const Object& object)
{
    const Ref<ParticleSystem> particles = object.Get<ParticleSystem>();
    if (!particles) {
        DLog::Error("There is no particle system at {}", object.Name());
    }
    return particles;
}

}  // namespace

NIGHTJAR_CLASS(ColorSchemePattern);

void ColorSchemePattern::Describe(Type<ColorSchemePattern>& type)
{
    type.Field("targetType", &ColorSchemePattern::targetType).Required();
    type.Field("elements", &ColorSchemePattern::elements);
}

void ColorSchemePattern::OnLoad()
{
    for (PatternElement& element : elements) {
        // Elements read the target type through their owner without checking it for null, so this
        // has to happen before any of them is asked for its data type.
        element.owner = this;
    }
}

void Element::Describe(Type<Element>& type)
{
    type.Field("propertyName", &Element::propertyName);
    type.Field("applyToElement", &Element::applyToElement);
    type.Field("elementType", &Element::elementType);
    type.Field("materialDataType", &Element::materialDataType);
    type.Field("particleSystemDataType", &Element::particleSystemDataType);
    type.Field("materialChangeType", &Element::materialChangeType);
    type.Field("renderSettingsType", &Element::renderSettingsType);
    type.Field("shaderPropertyName", &Element::shaderPropertyName);
}

ColorSchemePattern::DataType Element::GetDataType() const
{
    switch (owner->targetType) {
    case TargetType::ColorVariable:
        return DataType::Color;
    case TargetType::FloatVariable:
        return DataType::Float;
    case TargetType::RenderSettings:
        // Must agree with what WriteRenderSetting takes for the same setting, as the palette
        // stores its value under this type.
        return HoldsColor(renderSettingsType) ? DataType::Color : DataType::Float;
    default:
        break;
    }
    // With a material as the target, a whole material is a value of its own. With a connector the
    // same setting falls through to the last line and gives None.
    if (owner->targetType == TargetType::Material && IsWholeMaterial()) {
        return DataType::Material;
    }
    if (elementType == ElementType::MaterialChange) {
        return materialChangeType == MaterialChangeType::ChangeMaterial ? DataType::Material : DataType::Sprite;
    }
    if (elementType == ElementType::ComponentData) {
        return particleSystemDataType == ComponentDataType::PS_StartColor ? DataType::Color : DataType::Gradient;
    }
    // The cast relies on both enums starting with color, float, integer and texture: TextureData
    // is 3 and so is Texture. MaterialData is 4, which would read as Material, so it is turned
    // into None first.
    return IsWholeMaterial() ? DataType::None : static_cast<DataType>(materialDataType);
}

void Element::SetData(const Targets& targets, const PaletteValue& value) const
{
    switch (owner->targetType) {
    case TargetType::ColorVariable:
        if (targets.colVar) {
            targets.colVar->SetValue(ValueAs<Color>(value));
        }
        return;
    case TargetType::FloatVariable:
        if (targets.floatVar) {
            targets.floatVar->SetValue(ValueAs<float>(value));
        }
        return;
    case TargetType::RenderSettings:
        return WriteRenderSetting(renderSettingsType, value);
    default:
        break;
    }
    // An object is found only for elements that are not MaterialData, and a material only for
    // those that are, so the two branches never compete for one element.
    if (const Ref<Object> object = ObjectIn(targets)) {
        SetOnObject(*object, value);
    } else if (const Ref<Material> material = MaterialIn(targets); material && !IsWholeMaterial()) {
        // MaterialDataType is cast by number, so its first four values must match those of
        // MaterialProperty.
        WriteProperty(*material, static_cast<MaterialProperty>(materialDataType), shaderPropertyName, value);
    } else if (material && owner->targetType == TargetType::Material) {
        if (const auto original = ValueAs<Ref<Material>>(value)) {
            // Overwrites the target's contents and leaves the reference alone, so whatever uses
            // this material keeps using it. An empty palette value is logged and the target stays
            // as it was.
            material->CopyFrom(*original);
        } else {
            DLog::Error("The palette has no material to copy into {}", material->Name());
        }
    }
}

PaletteValue Element::GetData(const Targets& targets) const
{
    switch (owner->targetType) {
    case TargetType::ColorVariable:
        return targets.colVar ? PaletteValue(targets.colVar->Value()) : PaletteValue();
    case TargetType::FloatVariable:
        return targets.floatVar ? PaletteValue(targets.floatVar->Value()) : PaletteValue();
    case TargetType::RenderSettings:
        return ReadRenderSetting(renderSettingsType);
    default:
        break;
    }
    // Follows the same order as SetData, so that a value is read from the place it would be
    // written to.
    if (const Ref<Object> object = ObjectIn(targets)) {
        return GetFromObject(*object);
    }
    if (const Ref<Material> material = MaterialIn(targets); material && !IsWholeMaterial()) {
        return ReadProperty(*material, static_cast<MaterialProperty>(materialDataType), shaderPropertyName);
    }
    return {};
}

std::string Element::WhatItSets(const Targets& targets) const
{
    const TargetType target = owner->targetType;
    if (target == TargetType::ColorVariable) {
        return targets.colVar ? VariableSetting(*targets.colVar) : "";
    }
    if (target == TargetType::FloatVariable) {
        return targets.floatVar ? VariableSetting(*targets.floatVar) : "";
    }
    if (target == TargetType::RenderSettings) {
        return RenderSetting(renderSettingsType);
    }
    if (const Ref<Object> object = ObjectIn(targets)) {
        // For a sprite on entry 2 of a connector on Door this gives "Sprite of Door #2". The
        // connector can be used unchecked, because ObjectIn finds nothing without one.
        return fmt::format("{} of {} #{}", NameOf(GetDataType()), targets.connector->GetObject().Name(),
                           applyToElement);
    }
    const Ref<Material> material = MaterialIn(targets);
    // A whole material sets something only when the target is itself a material, so through a
    // connector it has no name either.
    if (!material || (IsWholeMaterial() && target != TargetType::Material)) {
        return "";
    }
    return MaterialSetting(*material, IsWholeMaterial() ? "" : shaderPropertyName);
}

Ref<Material> Element::MaterialIn(const Targets& targets) const
{
    if (elementType != ElementType::MaterialData) {
        return nullptr;
    }
    if (owner->targetType == TargetType::Material) {
        // A material target is used directly, and applyToElement plays no part.
        return targets.mat;
    }
    // The index comes from the pattern and the list from the connector, so it may not fit. It then
    // counts as a missing target, not an error.
    const bool listed = targets.connector && targets.connector->materials.HasIndex(applyToElement);
    return listed ? targets.connector->materials[applyToElement] : nullptr;
}

Ref<Object> Element::ObjectIn(const Targets& targets) const
{
    const bool listed = targets.connector && targets.connector->sceneObjs.HasIndex(applyToElement);
    return listed && elementType != ElementType::MaterialData ? targets.connector->sceneObjs[applyToElement] : nullptr;
}

void Element::SetOnObject(Object& object, const PaletteValue& value) const
{
    const DataType kind = GetDataType();
    if (kind == DataType::Material) {
        // Each renderer on the object gets the material, while GetFromObject reports only the
        // first. With a mesh and a trail, both are changed and the mesh's is read back.
        for (const Ref<Renderer>& renderer : RenderersOn(object)) {
            renderer->SetMaterial(ValueAs<Ref<Material>>(value));
        }
    } else if (kind == DataType::Sprite) {
        // The sprite goes to both a SpriteRenderer and an Image if the object has both, so these
        // are two separate checks.
        if (const Ref<SpriteRenderer> inWorld = object.Get<SpriteRenderer>()) {
            inWorld->SetSprite(ValueAs<Ref<Sprite>>(value));
        }
        if (const Ref<Image> image = object.Get<Image>()) {
            image->SetSprite(ValueAs<Ref<Sprite>>(value));
        }
    } else if (kind == DataType::Gradient) {
        if (const Ref<TrailRenderer> trail = object.Get<TrailRenderer>()) {
            trail->colors = ValueAs<Gradient>(value);
        }
    } else if (const Ref<ParticleSystem> particles = ParticlesOn(object)) {
        particles->SetStartColor(ValueAs<Color>(value));
    }
}

PaletteValue Element::GetFromObject(const Object& object) const
{
    const DataType kind = GetDataType();
    if (kind == DataType::Material) {
        const List<Ref<Renderer>> renderers = RenderersOn(object);
        return renderers.empty() ? PaletteValue() : renderers.front()->GetMaterial();
    }
    if (kind == DataType::Sprite) {
        // A SpriteRenderer takes precedence: its sprite is returned even when the object also has
        // an Image.
        if (const Ref<SpriteRenderer> inWorld = object.Get<SpriteRenderer>()) {
            return inWorld->GetSprite();
        }
        const Ref<Image> image = object.Get<Image>();
        return image ? image->GetSprite() : PaletteValue();
    }
    if (kind == DataType::Gradient) {
        const Ref<TrailRenderer> trail = object.Get<TrailRenderer>();
        return trail ? trail->colors : PaletteValue();
    }
    const Ref<ParticleSystem> particles = ParticlesOn(object);
    return particles ? particles->StartColor() : PaletteValue();
}

}  // namespace nightjar
