/*
 * Holds what renderers share: their material slots, their place in the list that `Rendering`
 * keeps, and helpers that turn a mesh into draw list entries. Drawing looks materials up through
 * `MaterialToDraw`, which falls back to a default, while `OwnMaterial` swaps a shared material for
 * a private copy kept in `ownMaterials`.
 */
#include "engine/render/renderer.h"

#include "engine/content/content.h"
#include "engine/render/rendering.h"

namespace nightjar {

void Renderer::Describe(Type<Renderer>& type)
{
    type.WakesFirst();
    type.Field("material", &Renderer::soleMaterial);
    type.Field("materials", &Renderer::materials);
    type.Field("castsShadows", &Renderer::castsShadows);
    type.Field("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::OnBuilt()
{
    // Goes into slot 0 before the loop, so that it too is checked for belonging to another
    // renderer.
    if (soleMaterial) {
        SetMaterial(std::exchange(soleMaterial, nullptr));
    }
    // The copy of a live renderer must not depend on materials that go with the original.
    for (int slot = 0; slot < materials.Count(); ++slot) {
        if (materials[slot] && materials[slot]->belongsToRenderer) {
            OwnMaterial(slot);
        }
    }
}

void Renderer::OnEnable()
{
    Rendering::Instance().renderers.push_back(this);
}

void Renderer::OnDisable()
{
    // The list holds plain pointers, so a renderer must leave it before it is freed.
    Rendering::Instance().renderers.Remove(this);
}

void Renderer::OnDestroy()
{
    ownMaterials.clear();
}

Ref<Material> Renderer::GetMaterial(int slot) const
{
    const Ref<Material> held = materials.HasIndex(slot) ? materials[slot] : nullptr;
    // An empty slot 0 gives the default material; any other empty slot gives null.
    return held || slot != 0 ? held : Ref<Material>(MaterialToDraw());
}

void Renderer::SetMaterial(Ref<Material> material, int slot)
{
    // The list only grows here: setting slot 3 in a list of one makes it four long, with slots 1
    // and 2 empty.
    materials.resize(std::max(materials.Count(), slot + 1));
    materials[slot] = material;
}

Ref<Material> Renderer::OwnMaterial(int slot)
{
    // A slot other than 0 must be filled, as there is otherwise nothing to copy. A material that
    // is already this renderer's own comes back as it is.
    const Ref<Material> current = GetMaterial(slot);
    if (Owns(current)) {
        return current;
    }
    auto& copy = static_cast<Material&>(*ownMaterials.emplace_back(current->Copy(current->Name())));
    copy.belongsToRenderer = true;
    SetMaterial(copy, slot);
    return copy;
}

bool Renderer::Owns(Ref<Material> material) const
{
    return std::ranges::any_of(ownMaterials, [&](const auto& own) { return own.get() == material.Get(); });
}

void Renderer::AddExtraMaterial(Ref<Material> material)
{
    // Starts at slot 1 even when the list is empty, so that slot 0 still draws with the default.
    SetMaterial(material, std::max(materials.Count(), 1));
}

Material& Renderer::MaterialToDraw(int slot) const
{
    if (materials.HasIndex(slot) && materials[slot]) {
        return *materials[slot];
    }
    // Loaded at the first need and then kept, so a renderer whose slots are all filled never loads
    // it.
    if (!defaultMaterial) {
        defaultMaterial = Content::Load<Material>(DefaultMaterial());
    }
    return *defaultMaterial;
}

void Renderer::SubmitMesh(DrawList& list, const Mesh& mesh, const Mat4& matrix) const
{
    const int parts = mesh.Data().PartCount();
    for (int part = 0; part < parts; ++part) {
        list.AddMesh(mesh, part, matrix, MaterialToDraw(part));
    }
    // Slots beyond the parts each draw the whole mesh again: two parts and three materials make
    // four entries. An empty one is skipped and does not fall back to the default.
    for (int slot = parts; slot < materials.Count(); ++slot) {
        for (int part = 0; materials[slot] && part < parts; ++part) {
            list.AddMesh(mesh, part, matrix, *materials[slot]);
        }
    }
}

void Renderer::SubmitMeshShadow(DrawList& list, const Mesh& mesh, const Mat4& matrix) const
{
    for (int part = 0; part < mesh.Data().PartCount(); ++part) {
        // Each part is judged by its own slot, and extra materials add no shadow.
        if (MaterialToDraw(part).ThrowsShadows()) {
            list.AddMesh(mesh, part, matrix, Rendering::ShadowMaterial());
        }
    }
}

// Lays one flat quad just above the floor. Half sizes of 1 by 0.4 are drawn halfway to 0.4 by 0.4,
// giving 0.7 by 0.4, and then spread to 1.05 by 0.6.
void Renderer::SubmitBlobShadow(DrawList& list, const Bounds& bounds, float floor)
{
    constexpr float kLift = 0.035f;  // metres, which clears a rug
    constexpr float kSpread = 1.5f;
    // At Low it is the only shadow of what moves; otherwise it just seats a body's feet.
    const float opacity = Quality::Level() == QualityLevel::Low ? 0.5f : 0.16f;
    const Vec3 center = WithY(bounds.Center(), floor + kLift);
    const Vec3 half = bounds.HalfSize();
    // Halfway to round, so that swinging limbs hardly change it while a fallen body still gets a long one.
    const Vec2 radius = Lerp(Vec2(half.x, half.z), Vec2(std::min(half.x, half.z)), 0.5f) * kSpread;
    const auto corner = [&](Vec2 uv) {
        const Vec2 offset = (uv * 2.0f - 1.0f) * radius;
        return Vertex{.position = center + Vec3(offset.x, 0, offset.y), .uv = uv, .color = Color().WithAlpha(opacity)};
    };
    list.AddQuads(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})},
                  Rendering::BlobMaterial());
}

}  // namespace nightjar
