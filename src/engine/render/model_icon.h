#pragma once

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace nightjar {

/// An icon or a portrait: a mesh, or all that a template shows, lit, outlined and fitted to the sprite. The picture is
/// taken when it is first drawn.
class ModelIcon : public Sprite {
public:
    ModelIcon();

    Ref<Mesh> GetMesh() const { return mesh; }
    Ref<Object> Subject() const { return subject; }

    static void Describe(Type<ModelIcon>& type);

private:
    class Photo;

    /// All of the subject's triangles, turned to face the camera.
    MeshData Posed() const;
    void Take(Texture& into) const;
    SpritePicture Build() const override;

    Ref<Mesh> mesh;
    Ref<Object> subject;
    // Degrees, in this order. With none the camera sees the model's back, as it looks along +z.
    float yaw = 150;
    float pitch = 15;  // from above
    float roll = 0;    // anticlockwise
    /// The share of the model's height that is shown, from the top: about a half makes a portrait.
    float crop = 1;
    float outline = 0.022f;  // as a share of the longer side
    int resolution = 256;    // pixels along the longer side

    mutable std::shared_ptr<Texture> photo;
};

}  // namespace nightjar
