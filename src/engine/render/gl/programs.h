#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/shader.h"

#include <tuple>

namespace nightjar {

// The texture units that every program shares. A material's textures follow.
inline constexpr int kShadowUnit = 0;
inline constexpr int kOcclusionUnit = 1;
inline constexpr int kFirstMaterialUnit = 2;

/// A compiled and linked shader. One that would not compile is a fault once, and then draws nothing.
class GlProgram {
public:
    /// A uniform whose name starts with an underscore, which a material fills.
    struct Property {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
        int unit = 0;  // of a texture
    };

    GlProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string_view label);
    ~GlProgram() { glDeleteProgram(name); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint name = 0;
    bool usable = false;
    GLint model = -1;
    GLint normalMatrix = -1;
    std::vector<Property> properties;

private:
    void FindUniforms();
};

/// What a shader is compiled for besides a material's keywords.
struct ShaderVariant {
    int shadowTaps = 0;
    bool textured = false;
    bool mask = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// Compiles shaders when they are first needed. Variants that come to the same text share one program.
class Programs {
public:
    const GlProgram& Get(const Shader& shader, const std::vector<std::string>& keywords, ShaderVariant variant);

private:
    using Key = std::tuple<Identity, std::vector<std::string>, ShaderVariant>;

    std::map<Key, const GlProgram*, std::less<>> byKey;
    std::map<std::string, GlProgram> byText;
};

}  // namespace nightjar
