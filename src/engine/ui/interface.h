#pragma once

#include "engine/base/service.h"
#include "engine/ui/atlas.h"
#include "engine/ui/pointer_router.h"

namespace nightjar {

class Canvas;
class DrawList;
class Graphic;
class Layout;

/// Runs the canvases: sends them the pointers, keeps their layout current, and has the overlays drawn.
/// Everything but the drawing works without graphics, and at any time scale.
class Interface : public Service<Interface>, public Tracked {
public:
    Interface();

    /// The foremost graphic that catches a pointer at this point of the screen.
    static Ref<Graphic> GraphicAt(Vec2 screenPoint);
    /// Whether a pointer that is down in this frame, or the one of this id, went down on the interface.
    static bool HasPointer(std::optional<int> pointerId = {}) { return Instance().router.HasCaught(pointerId); }
    /// The enabled canvases, from the hindmost.
    static const List<Canvas*>& Canvases();

    static GlyphAtlas& Glyphs() { return Instance().glyphs; }
    static SpriteAtlas& Sprites() { return Instance().sprites; }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(Layout& layout);
    void Remove(Layout& layout);

    /// The frame's first step, after the input has been read.
    void SendEvents();
    /// The last before drawing.
    void LayOut();

private:
    struct NestedLayout {
        Layout* layout = nullptr;
        int depth = 0;
    };

    void FitCanvases();
    void FollowHierarchy();
    void DrawOverlays(DrawList& list);

    List<Canvas*> canvases;
    std::vector<NestedLayout> layouts;
    std::optional<std::uint64_t> followedHierarchy;
    PointerRouter router;
    GlyphAtlas glyphs;
    SpriteAtlas sprites;
};

}  // namespace nightjar
