#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace nightjar {

class Mask;

/// A sheet of interface that covers the screen. It sizes and scales its own rectangle so that at least the reference
/// size fits: a taller screen gets more height, and a wider one more width.
///
/// Without a camera it is an overlay, drawn after all cameras, on which world position is screen pixels. With one it
/// stands in front of that camera, in the world. Either way it draws what is under it in sibling order, models and
/// particles too. Overlays lie over camera canvases, and within each kind a higher `sortingOrder` lies on top.
class Canvas : public Renderer {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    /// An enabled graphic or renderer under it, with what the objects above that make of it.
    struct Entry {
        Graphic* graphic = nullptr;
        Renderer* renderer = nullptr;
        const Mask* mask = nullptr;  ///< the nearest
        float alpha = 1;
        bool catchesPointer = true;
    };

    /// The screen's pixels to one unit of any canvas.
    static float PixelsPerUnit();

    bool IsOverlay() const { return !camera; }
    /// False while its camera is switched off.
    bool IsSeen() const { return !camera || camera->IsRunning(); }
    Ref<Camera> GetCamera() const { return camera; }

    Vec2 WorldToScreen(Vec3 world) const;
    /// Where a point of the screen meets the x-y plane of `space`, in that space. None if that is seen edge on.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Transform& space) const;

    /// In drawing order. Good until the next call, or until anything is destroyed.
    std::span<const Entry> Entries();
    /// Whether this point of the screen lies within the entry's masks.
    bool ShowsThroughMasks(const Entry& entry, Vec2 screenPoint) const;
    /// The foremost graphic that catches a pointer there.
    Ref<Graphic> GraphicAt(Vec2 screenPoint);

    /// Follows the screen's size and the camera.
    void Fit();
    /// Takes the drawing of the renderers under it away from the cameras, and gives it back.
    void AdoptRenderers();
    void ReleaseRenderers();
    void Paint(DrawList& list);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    static void Describe(Type<Canvas>& type);

private:
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string_view DefaultMaterial() const override { return "materials/interface"; }

    void Collect(const Transform& transform, Entry inherited);

    Ref<Camera> camera;
    float distance = 10;  // from the camera, in metres
    std::vector<Entry> entries;
    std::vector<Ref<Renderer>> adopted;
};

}  // namespace nightjar
