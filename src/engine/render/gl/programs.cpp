/*
 * Builds shader programs from text files and finds them again by shader, keywords and variant. On
 * a miss the includes are expanded and the defines put in front, and the finished text is looked
 * up among the programs already built, so that keys with equal text share one. A new program
 * compiles, links and finds its uniforms in its constructor. One that fails stays in the store as
 * unusable, so it is neither built nor reported again.
 */
#include "engine/render/gl/programs.h"

#include "engine/base/log.h"
#include "engine/content/content.h"

#include <set>
#include <sstream>

namespace nightjar {
namespace {

/// A file's text with each `#include "name"` replaced, once, by that file of content/shaders.
std::string Expanded(const std::string& path, std::set<std::string>& seen)
{
    constexpr std::string_view kInclude = "#include \"";
    // The path is noted before its text is read, so a file that includes itself, directly or
    // through others, ends here with empty text.
    if (!seen.insert(path).second) {
        return {};
    }
    // A missing file turns into a line that fails to compile and names the path in the log.
    std::istringstream lines(Content::ReadText(path).value_or("#error there is no " + path));
    std::string text;
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(kInclude)) {
            // For `#include "common.glsl"` the name starts at 10 and the last quote is at 21,
            // which gives 11 characters.
            const std::string name = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
            text += fmt::format("#line 1\n{}#line {}\n", Expanded("shaders/" + name, seen), number + 1);
        } else {
            text += line + '\n';
        }
    }
    return text;
}

std::string Source(const std::string& path, std::string_view stage, const std::vector<std::string>& keywords,
                   ShaderVariant variant)
{
    std::set<std::string> seen;
    const std::string body = Expanded(path, seen);
    // The version has to be the first line of a shader, so the defines can only follow it.
    std::string text = fmt::format("#version 300 es\nprecision highp float;\n#define {}\n", stage);
    // Only what the text mentions is defined, so that variants which make no difference are not compiled.
    const auto define = [&](std::string_view name, int value) {
        if (body.find(name) != std::string::npos) {
            text += fmt::format("#define {} {}\n", name, value);
        }
    };
    define("SHADOW_TAPS", variant.shadowTaps);
    if (variant.textured) {
        define("TEXTURED", 1);
    }
    if (variant.mask) {
        define("MASK", 1);
    }
    for (const std::string& keyword : keywords) {
        define(keyword, 1);
    }
    // Restarts the count, so that the defines do not shift the line numbers in messages.
    return text + "#line 1\n" + body;
}

/// Returns the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks it for deletion; being attached keeps it alive as long as the program.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string_view label)
    : name(glCreateProgram())
{
    std::string complaints = Attach(name, GL_VERTEX_SHADER, vertexSource);
    complaints += Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A stage that did not compile makes linking fail too, so this one check covers all three
    // steps.
    usable = linked == GL_TRUE;
    if (usable) {
        FindUniforms();
        return;
    }
    std::array<char, 2048> log{};
    glGetProgramInfoLog(name, log.size(), nullptr, log.data());
    Log::Write(Severity::Fault, fmt::format("{} does not compile: {}{}", label, complaints, log.data()));
}

void GlProgram::FindUniforms()
{
    // `glUniform1i` writes to the program in use. Uniforms that the program lacks have location
    // -1, which OpenGL ignores.
    glUseProgram(name);
    model = glGetUniformLocation(name, "uModel");
    normalMatrix = glGetUniformLocation(name, "uNormalMatrix");
    glUniform1i(glGetUniformLocation(name, "uShadowMap"), kShadowUnit);
    glUniform1i(glGetUniformLocation(name, "uOcclusion"), kOcclusionUnit);

    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = kFirstMaterialUnit;
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> spelling{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, spelling.size(), nullptr, &size, &type, spelling.data());
        if (spelling[0] != '_') {
            continue;
        }
        Property& property =
            properties.emplace_back(Property{spelling.data(), glGetUniformLocation(name, spelling.data()), type});
        if (type == GL_SAMPLER_2D) {
            // Samplers get units in the order found, the first 2 and the next 3. The program keeps
            // these numbers, so drawing only has to bind the textures.
            property.unit = nextUnit++;
            glUniform1i(property.location, property.unit);
        }
    }
}

const GlProgram& Programs::Get(const Shader& shader, const std::vector<std::string>& keywords, ShaderVariant variant)
{
    const Identity identity = shader.GetIdentity();
    // Looking up with a tuple of references spares a copy of the keywords on every hit.
    if (const auto found = byKey.find(std::tie(identity, keywords, variant)); found != byKey.end()) {
        return *found->second;
    }
    const std::string vertex = Source(shader.VertexFile(), "VERTEX", keywords, variant);
    const std::string fragment = Source(shader.FragmentFile(), "FRAGMENT", keywords, variant);
    const GlProgram& program =
        byText.try_emplace(vertex + fragment, vertex, fragment, shader.Whereabouts()).first->second;
    // Entries of a `std::map` do not move when others are added, so this pointer stays good.
    byKey.emplace(Key(identity, keywords, variant), &program);
    return program;
}

}  // namespace nightjar
