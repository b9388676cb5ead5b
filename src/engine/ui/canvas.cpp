/*
 * Gathers the graphics and renderers under a canvas into one flat list, and uses it both to draw
 * and to find what a pointer touches. Collect walks the tree with each parent before its children,
 * passing down opacity, pointer catching and the nearest mask. Paint goes through the list
 * forwards, and GraphicAt backwards, so what is drawn last is touched first. Fit keeps the
 * canvas's rectangle matched to the screen, either in pixels or in front of a camera.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/interface.h"
#include "engine/ui/mask.h"
#include "engine/ui/painter.h"

namespace nightjar {
namespace {

constexpr float kEdgeOn = 1e-4f;  // the sine of the flattest angle at which a plane can be touched

/// The pixels within all the masks from this one outwards, or a little more where one is turned.
Rect ScissorOf(const Mask& innermost, const Viewpoint& viewpoint)
{
    Rect scissor{{}, viewpoint.pixelSize};
    for (const Mask* mask = &innermost; mask; mask = mask->Outer()) {
        // Starts inside out, so that the first corner sets both ends.
        Rect box{Vec2(kInfinity), Vec2(-kInfinity)};
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec3 world = mask->GetTransform().PointToWorld(Vec3(mask->Opening().PointAt(corner), 0));
            const Vec2 pixel = viewpoint.ToPixels(world);
            box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
        }
        scissor = scissor.Intersection(box);
    }
    return scissor;
}

}  // namespace

NIGHTJAR_CLASS(Canvas);

void Canvas::Describe(Type<Canvas>& type)
{
    type.Extends<Renderer>();
    type.WakesFirst();
    type.Field("camera", &Canvas::camera);
    type.Field("distance", &Canvas::distance);
    type.Rule(NeedsRectangle);
    type.Rule([](const Canvas& canvas, Complaints& complaints) {
        const Ref<Transform> parent = canvas.GetTransform().Parent();
        if (parent && parent->GetInParents<Canvas>()) {
            complaints.emplace_back("a canvas cannot be inside another");
        }
        if (canvas.camera && !canvas.camera->layers.Contains(canvas.GetObject().Layer())) {
            complaints.emplace_back("its camera does not see its layer");
        }
    });
}

float Canvas::PixelsPerUnit()
{
    const Vec2 ratio = Screen::Size() / kReferenceSize;
    // The smaller ratio makes both sides of the reference size fit. A screen of 1080 by 2400 gives
    // min(1, 1.25) = 1, and so a canvas 2400 units high.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const
{
    return camera ? camera->WorldToScreen(world) : world;
}

std::optional<Vec2> Canvas::ScreenToLocal(Vec2 screenPoint, const Transform& space) const
{
    const Ray ray = camera ? camera->ScreenRay(screenPoint) : Ray(Vec3(screenPoint, 0), kForward);
    // These axes keep the scale of `space`, so the result comes out in its own units.
    const Vec3 right = space.Matrix()[0];
    const Vec3 up = space.Matrix()[1];
    const Vec3 normal = Cross(right, up);
    const float facing = Dot(ray.direction, normal);
    // For a direction of length 1, facing divided by the normal's length is the sine of the angle
    // to the plane. A space scaled to nothing has a normal of 0 and is caught by the equality,
    // before the division below.
    if (std::abs(facing) <= kEdgeOn * Length(normal)) {
        return std::nullopt;
    }
    const Vec3 offset = ray.origin - space.Position();
    // Solves origin + t * direction = position + x * right + y * up by Cramer's rule. With right
    // (2, 0, 0), up (0, 2, 0), an offset of (6, 4, 0) and a ray along z, this is (12, 8) / 4 = (3,
    // 2).
    return Vec2(Dot(ray.direction, Cross(offset, up)), Dot(ray.direction, Cross(right, offset))) / facing;
}

std::span<const Canvas::Entry> Canvas::Entries()
{
    entries.clear();
    Collect(GetTransform(), {});
    return entries;
}

void Canvas::Collect(const Transform& transform, Entry inherited)
{
    const std::size_t firstOwn = entries.size();
    // Kept apart from `inherited`, because a mask clips what is below its object but not the
    // graphics on the object itself.
    const Mask* mask = inherited.mask;
    for (Component* component : transform.GetObject().Components().subspan(1)) {
        if (!component->IsRunning() || component == this) {
            continue;
        }
        if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            entries.push_back({.graphic = graphic, .mask = inherited.mask});
        } else if (auto* renderer = dynamic_cast<Renderer*>(component)) {
            entries.push_back({.renderer = renderer, .mask = inherited.mask});
        } else if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
            inherited.alpha *= group->Alpha();
            inherited.catchesPointer = inherited.catchesPointer && group->CatchesPointer();
        } else if (const auto* own = dynamic_cast<Mask*>(component)) {
            mask = own;
        }
    }
    // Set only now, because a group may come after the graphic among the components. Groups
    // multiply: 0.5 within 0.5 gives 0.25. Renderers never catch the pointer, and GraphicAt relies
    // on that when it uses `graphic` unchecked.
    for (Entry& entry : std::span(entries).subspan(firstOwn)) {
        entry.alpha = inherited.alpha;
        entry.catchesPointer = inherited.catchesPointer && entry.graphic && entry.graphic->CatchesPointer();
    }

    inherited.mask = mask;
    for (const Transform* child : transform.Children()) {
        if (child->GetObject().IsActive()) {
            Collect(*child, inherited);
        }
    }
}

bool Canvas::ShowsThroughMasks(const Entry& entry, Vec2 screenPoint) const
{
    for (const Mask* mask = entry.mask; mask; mask = mask->Outer()) {
        const std::optional<Vec2> point = ScreenToLocal(screenPoint, mask->GetTransform());
        if (!point || !mask->Opening().Contains(*point)) {
            return false;
        }
    }
    return true;
}

Ref<Graphic> Canvas::GraphicAt(Vec2 screenPoint)
{
    const std::span<const Entry> all = Entries();
    const auto hit = std::find_if(all.rbegin(), all.rend(), [&](const Entry& entry) {
        const auto point =
            entry.catchesPointer ? ScreenToLocal(screenPoint, entry.graphic->GetTransform()) : std::nullopt;
        return point && entry.graphic->TouchArea().Contains(*point) && ShowsThroughMasks(entry, screenPoint);
    });
    return hit == all.rend() ? nullptr : hit->graphic;
}

void Canvas::Fit()
{
    auto* sheet = dynamic_cast<Rectangle*>(&GetTransform());
    if (!sheet) {
        return;
    }
    const Vec2 size = Screen::Size() / PixelsPerUnit();
    // Must come before the position is worked out, which uses the rectangle's new centre.
    sheet->SetSize(size);

    Vec3 center(Screen::Size() / 2.0f, 0);
    Quat rotation;
    float unit = PixelsPerUnit();
    if (camera) {
        const Transform& eye = camera->GetTransform();
        center = eye.Position() + eye.Forward() * distance;
        rotation = eye.Rotation();
        // The visible height at that distance, shared among the canvas's units: 10 metres over
        // 1920 units is about 0.005 metres each.
        unit = 2 * camera->HalfSizeAt(distance).y / size.y;
    }
    // Divides out the parent's scale, so a unit of 0.01 under a parent scaled by 2 becomes 0.005.
    // The lower limit prevents a division by zero.
    const Vec3 scale = unit / (sheet->Parent() ? glm::max(sheet->Parent()->Scale(), kTinyLength) : Vec3(1));
    // Puts the middle of the rectangle, not its origin, at the centre. With the origin in the
    // bottom left corner of 1080 by 1920, it moves back by 540 and 960 units.
    const Vec3 position = center - rotation * Vec3(sheet->LocalRect().Center() * unit, 0);
    // Writing the pose would make everything under it work its own out again.
    if (scale != sheet->LocalScale() || position != sheet->Position() || rotation != sheet->Rotation()) {
        sheet->SetLocalScale(scale);
        sheet->SetPose(position, rotation);
    }
}

void Canvas::AdoptRenderers()
{
    for (const Entry& entry : Entries()) {
        if (entry.renderer) {
            entry.renderer->SetSubmittedByOwner(true);
            adopted.emplace_back(entry.renderer);
        }
    }
}

void Canvas::ReleaseRenderers()
{
    // Goes by the remembered list and not by Entries(), so a renderer that was disabled or moved
    // elsewhere since is given back too. One destroyed meanwhile reads as null.
    for (const Ref<Renderer>& renderer : adopted) {
        if (renderer) {
            renderer->SetSubmittedByOwner(false);
        }
    }
    adopted.clear();
}

void Canvas::Paint(DrawList& list)
{
    list.KeepOrder();
    Painter painter(list, MaterialToDraw(), GetTransform());
    for (const Entry& entry : Entries()) {
        if (entry.alpha <= 0) {
            continue;
        }
        if (entry.renderer) {
            // Puts out the graphics gathered so far, or the renderer would be submitted ahead of
            // those that belong beneath it.
            painter.Flush();
            list.SetMasking(entry.mask ? Masking{.scissor = ScissorOf(*entry.mask, list.GetViewpoint())} : Masking{});
            // A fault ends only this entry's drawing. The masking is still reset afterwards, so it
            // does not reach the next entry.
            Guarded(entry.renderer, "drawing", [&] { entry.renderer->Submit(list); });
            list.SetMasking({});
        } else if (entry.graphic->Alpha() > 0) {
            painter.Enter(entry.graphic->GetTransform(), entry.alpha, entry.mask);
            Guarded(entry.graphic, "drawing", [&] { entry.graphic->Paint(painter); });
        }
    }
    // Graphics after the last renderer are still waiting here.
    painter.Flush();
}

Bounds Canvas::WorldBounds() const
{
    const Rect& area = Rectangle::Of(*this).LocalRect();
    return Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(GetTransform().Matrix());
}

void Canvas::Submit(DrawList& list)
{
    // Draws only into a view from where its own camera stands. An overlay adds nothing here and is
    // drawn by calling Paint directly.
    if (camera && Approximately(list.GetViewpoint().position, camera->GetTransform().Position())) {
        Paint(list);
    }
}

void Canvas::OnBuilt()
{
    Renderer::OnBuilt();
    Fit();
}

void Canvas::OnEnable()
{
    Renderer::OnEnable();
    // Fitted again, as the screen or the camera may have changed while it was disabled.
    Fit();
    Interface::Instance().Add(*this);
}

void Canvas::OnDisable()
{
    Renderer::OnDisable();
    // Without this the adopted renderers would stay marked as submitted by a canvas that no longer
    // draws.
    ReleaseRenderers();
    Interface::Instance().Remove(*this);
}

}  // namespace nightjar
