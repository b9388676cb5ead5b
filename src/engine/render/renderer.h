#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace nightjar {

/// The base of the components that cameras draw.
///
/// A new kind says where it is in `WorldBounds` and adds its triangles in `Submit`. One that overrides `OnEnable`,
/// `OnDisable` or `OnDestroy` calls these too.
class Renderer : public Component {
public:
    /// One for each sub-mesh. Any more draw the whole mesh again.
    const List<Ref<Material>>& Materials() const { return materials; }
    void SetMaterials(List<Ref<Material>> newMaterials) { materials = std::move(newMaterials); }
    /// Shared with whoever else has it. None if there is no such slot.
    Ref<Material> GetMaterial(int slot = 0) const;
    void SetMaterial(Ref<Material> material, int slot = 0);
    /// A copy for this renderer alone, which takes the slot at the first call and is freed with the renderer.
    Ref<Material> OwnMaterial(int slot = 0);
    /// Draws the whole mesh once more, on top.
    void AddExtraMaterial(Ref<Material> material);
    void RemoveExtraMaterial(Ref<Material> material) { materials.Remove(material); }

    bool CastsShadows() const { return castsShadows; }
    void SetCastsShadows(bool casts) { castsShadows = casts; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// While set, cameras pass it by: a canvas above it submits it in its turn.
    void SetSubmittedByOwner(bool byOwner) { submittedByOwner = byOwner; }
    bool IsSubmittedByOwner() const { return submittedByOwner; }

    /// A box round all that it draws, for culling and sorting.
    virtual Bounds WorldBounds() const = 0;
    /// Comes once for each camera that sees it, and only in frames that are drawn: keep the game's state out of it.
    virtual void Submit(DrawList& list) = 0;
    /// Adds what throws its shadow.
    virtual void SubmitShadow(DrawList&) {}
    /// The material in a slot, or else the default one.
    Material& MaterialToDraw(int slot = 0) const;

    static void Describe(Type<Renderer>& type);

protected:
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// What a renderer of this kind is drawn with when it is given nothing.
    virtual std::string_view DefaultMaterial() const { return "materials/toon"; }

    void SubmitMesh(DrawList& list, const Mesh& mesh, const Mat4& matrix) const;
    /// Only the opaque parts.
    void SubmitMeshShadow(DrawList& list, const Mesh& mesh, const Mat4& matrix) const;
    /// A soft spot under `bounds`, at the height of the floor.
    static void SubmitBlobShadow(DrawList& list, const Bounds& bounds, float floor);

private:
    bool Owns(Ref<Material> material) const;

    List<Ref<Material>> materials;
    Ref<Material> soleMaterial;  // content's short way to write a list of one
    bool castsShadows = true;
    int sortingOrder = 0;

    std::vector<std::unique_ptr<Asset>> ownMaterials;
    mutable Ref<Material> defaultMaterial;
    bool submittedByOwner = false;
};

}  // namespace nightjar
