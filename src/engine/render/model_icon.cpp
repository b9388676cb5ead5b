/*
 * Photographs a model for a sprite, no sooner than the sprite is first drawn. `Build` hands out an
 * empty `Photo`, whose first `PrepareToDraw` calls `Take`. That gathers the mesh and the subject's
 * objects into one turned model through `Posed`, frames it with an orthographic camera, draws it
 * to a bitmap and writes the finished pixels into the photo.
 */
#include "engine/render/model_icon.h"

#include "engine/content/content.h"
#include "engine/render/graphics.h"
#include "engine/render/icon_finish.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_renderer.h"

namespace nightjar {
namespace {

// The gathered model is drawn with a single material, so each part's own material colour is
// multiplied into its vertices. Parts go in one at a time for that reason, and only the vertices
// from `first` on are tinted.
void AppendTinted(MeshData& into, const Renderer& renderer, const MeshData& data, const Mat4& matrix)
{
    for (int part = 0; part < data.PartCount(); ++part) {
        const std::size_t first = into.vertices.size();
        into.AppendPart(data, part, matrix);
        const Color tint = renderer.MaterialToDraw(part).GetColor();
        for (Vertex& vertex : std::span(into.vertices).subspan(first)) {
            vertex.color = vertex.color.Unpacked() * tint;
        }
    }
}

// Walks the object and its active children, depth first. The active flag of the object passed in
// is not looked at, so a subject that is itself inactive still shows.
void AppendObject(MeshData& into, const Object& object, const Mat4& turn)
{
    const auto shows = [](const auto& renderer) {
        return renderer && renderer->IsEnabled() && renderer->GetMesh() &&
               renderer->MaterialToDraw().queue != RenderQueue::Decal;
    };
    if (const Ref<MeshRenderer> rigid = object.Get<MeshRenderer>(); shows(rigid)) {
        AppendTinted(into, *rigid, rigid->GetMesh()->Data(), turn * object.GetTransform().Matrix());
    }
    if (const Ref<SkinnedRenderer> skinned = object.Get<SkinnedRenderer>(); shows(skinned)) {
        // Only `turn` is applied, without the object's matrix as for a rigid mesh, so the posed
        // vertices must already be placed.
        AppendTinted(into, *skinned, skinned->PosedMesh().Data(), turn);
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (child->GetObject().IsActiveSelf()) {
            AppendObject(into, child->GetObject(), turn);
        }
    }
}

/// The box round the top `share` of a model's height.
Bounds TopOf(const MeshData& model, float share)
{
    const Bounds whole = model.ComputeBounds();
    // A model from 0 to 2 with a share of 0.5 is cut just below 1. The tiny extra keeps vertices
    // that lie right on the cut from being lost to rounding.
    const float lowest = whole.max.y - whole.Size().y * share - kTinyLength;
    std::optional<Bounds> top;
    for (const Vertex& vertex : model.vertices) {
        if (vertex.position.y >= lowest) {
            // Each vertex also counts at the height of the cut, so the box reaches down to it even
            // if no vertex lies there. Vertices below do not widen the box.
            Include(top, {WithY(vertex.position, lowest), vertex.position});
        }
    }
    // A model without vertices has no top, so its whole box is given.
    return top.value_or(whole);
}

Lighting StudioLight()
{
    Lighting lighting{.toSun = Normalized(Vec3(-0.5f, 0.65f, -0.6f)), .sunColor = {1.06f, 1.02f, 0.96f}};
    // A vignette would darken the icon's corners.
    lighting.settings.vignette = 0;
    return lighting;
}

}  // namespace

/// Stays empty until the graphics want it, so a run without a window never pays for it.
class ModelIcon::Photo : public Texture {
public:
    // Only a reference is kept, so the icon must still exist when the photo is first drawn.
    explicit Photo(const ModelIcon& icon) : icon(icon) {}

    void PrepareToDraw() override
    {
        // The flag is set before the picture is taken, so there is one attempt, even if `Take`
        // throws.
        if (!std::exchange(taken, true)) {
            icon.Take(*this);
        }
    }

private:
    const ModelIcon& icon;
    bool taken = false;
};

NIGHTJAR_CLASS(ModelIcon);

ModelIcon::ModelIcon()
{
    size = Vec2(256);
}

void ModelIcon::Describe(Type<ModelIcon>& type)
{
    type.Extends<Sprite>();
    type.Field("mesh", &ModelIcon::mesh);
    type.Field("subject", &ModelIcon::subject);
    type.Field("yaw", &ModelIcon::yaw);
    type.Field("pitch", &ModelIcon::pitch);
    type.Field("roll", &ModelIcon::roll);
    type.Field("crop", &ModelIcon::crop);
    type.Field("outline", &ModelIcon::outline);
    type.Field("resolution", &ModelIcon::resolution);
    type.Rule([](const ModelIcon& icon, Complaints& complaints) {
        if (!icon.mesh && !icon.subject) {
            complaints.push_back("it needs a mesh or a subject");
        }
        // `Take` divides by the longer side of the size, which therefore must not be zero.
        if (icon.resolution < 16 || icon.resolution > 1024 || icon.size.x <= 0 || icon.size.y <= 0) {
            complaints.push_back("it needs a size, and a resolution from 16 to 1024");
        }
    });
}

SpritePicture ModelIcon::Build() const
{
    // Each build starts a new photo, so the picture is taken again at the next draw.
    photo = std::make_shared<Photo>(*this);
    return {*photo};
}

MeshData ModelIcon::Posed() const
{
    // The rightmost rotation acts first: yaw, then pitch, then roll.
    const Mat4 turn = glm::mat4_cast(AngleAxis(roll, kForward) * AngleAxis(-pitch, kRight) * AngleAxis(yaw, kUp));
    MeshData posed;
    if (mesh) {
        posed.Append(mesh->Data(), turn);
    }
    if (subject) {
        AppendObject(posed, *subject, turn);
    }
    return posed;
}

void ModelIcon::Take(Texture& into) const
{
    // The longer side gets `resolution` pixels and the other keeps the proportion: a size of 100
    // by 50 at 256 gives 256 by 128. A very thin sprite still gets one pixel.
    const Vec2 pixels = glm::max(glm::round(size / std::max(size.x, size.y) * static_cast<float>(resolution)), 1.0f);
    const float outlinePixels = outline * static_cast<float>(resolution);
    const Mesh model(Posed());
    const Bounds shown = TopOf(model.Data(), crop);

    // A cropped model runs out of the picture at the bottom; everywhere else the outline needs room.
    const float margin = outlinePixels + 2;
    const bool cropped = crop < 1;
    // At 256 square with an outline of 0.022 the margin is about 7.6 pixels, which leaves about
    // 240.7 each way, or 248.4 in height when cropped.
    const Vec2 room = glm::max(pixels - margin * Vec2(2, cropped ? 1 : 2), 1.0f);
    // The larger of the two ratios makes both width and height fit. The tiny length keeps the
    // scale above zero for an empty model.
    const float metresPerPixel = std::max({shown.Size().x / room.x, shown.Size().y / room.y, kTinyLength});
    const Vec2 half = pixels * (metresPerPixel * 0.5f);
    // When cropped, the model's top sits one margin below the picture's upper edge; if height sets
    // the scale, the cut then falls on the lower edge.
    const float middle = cropped ? shown.max.y + margin * metresPerPixel - half.y : shown.Center().y;
    const Bounds& whole = model.GetBounds();

    DrawList list;
    // The depth range comes from the whole model, with one metre to spare in front and behind, so
    // the crop never clips it in depth.
    list.Begin({{shown.Center().x, middle, whole.min.z - 1},
                Quat(),
                OrthographicProjection(half, 0, whole.Size().z + 2),
                pixels * static_cast<float>(kIconOversampling)});
    // `Append` and `AppendPart` add no sub-meshes, so part 0 is the whole model.
    list.AddMesh(model, 0, Mat4(1.0f), *Content::Load<Material>("materials/icon"));
    list.Finish();

    const Bitmap icon = FinishIcon(Graphics::Instance().DrawToBitmap(list, StudioLight()), outlinePixels);
    into.Reset({.width = icon.width, .height = icon.height, .mipmaps = true});
    into.Write(0, 0, icon.width, icon.height, icon.pixels);
}

}  // namespace nightjar
