#pragma once

#include "engine/content/asset.h"
#include "engine/math/color.h"

#include <map>
#include <optional>

namespace nightjar {

template <class Value>
using PropertyMap = std::map<std::string, Value, std::less<>>;

/// A way of colouring triangles: GLSL files under content/shaders, and the values of the properties that a material
/// leaves out. It is compiled when it is first drawn with. docs/render.md says what a shader file is given.
class Shader : public Asset {
public:
    /// By its `name` among the shaders in content/shaders. None if there is no such shader.
    static Ref<Shader> Find(std::string_view name);

    const std::string& VertexFile() const { return vertex; }
    const std::string& FragmentFile() const { return fragment; }
    /// Draws the back faces once more, pushed outwards by the material's "_OutlineWidth".
    Ref<Shader> Outline() const { return outline; }
    /// Draws the parts that scenery hides.
    Ref<Shader> Silhouette() const { return silhouette; }

    std::optional<Vec4> DefaultOf(std::string_view property) const;

    static void Describe(Type<Shader>& type);

private:
    void CheckFiles(Complaints& complaints) const;

    std::string vertex = "shaders/mesh.vert.glsl";
    std::string fragment;
    Ref<Shader> outline;
    Ref<Shader> silhouette;
    PropertyMap<Color> colors;
    PropertyMap<float> floats;
    PropertyMap<Vec4> vectors;
};

}  // namespace nightjar
