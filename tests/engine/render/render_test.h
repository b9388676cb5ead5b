#pragma once

#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace nightjar {

/// A white box round the origin, with flat faces.
inline MeshData BoxData(Vec3 size = Vec3(1))
{
    MeshData box;
    for (const Vec3& normal : {kRight, kLeft, kUp, kDown, kForward, kBack}) {
        const Vec3 up = Perpendicular(normal);
        const Vec3 right = Cross(normal, up);
        const auto corner = [&](float x, float y) {
            return box.AddVertex({.position = (normal + right * x + up * y) * size * 0.5f, .normal = normal});
        };
        const std::array corners{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
        box.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
    return box;
}

/// A mesh for test content: `{class: TestBox, size: 2, color: "#f00"}`. With `bone` it is skinned to that one.
class TestBox : public Mesh {
public:
    static void Describe(Type<TestBox>& type)
    {
        type.Field("size", &TestBox::size);
        type.Field("color", &TestBox::color);
        type.Field("bone", &TestBox::bone);
    }

private:
    MeshData Build() const override
    {
        MeshData box = BoxData(size);
        for (Vertex& vertex : box.vertices) {
            vertex.color = color;
        }
        if (!bone.empty()) {
            box.bones.push_back({bone});
        }
        return box;
    }

    Vec3 size{1};
    Color color;
    std::string bone;
};

MATCHER_P(IsNearPoint, expected, "")
{
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, expected) < 0.01f;
}

}  // namespace nightjar
