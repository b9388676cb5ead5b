/*
 * Registers a shader's fields, finds shaders by name, looks up the defaults of their properties,
 * and complains of each source file that cannot be read.
 */
#include "engine/render/shader.h"

#include "engine/content/content.h"
#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(Shader);

void Shader::Describe(Type<Shader>& type)
{
    type.Field("vertex", &Shader::vertex);
    type.Field("fragment", &Shader::fragment).Required();
    type.Field("outline", &Shader::outline);
    type.Field("silhouette", &Shader::silhouette);
    type.Field("colors", &Shader::colors);
    type.Field("floats", &Shader::floats);
    type.Field("vectors", &Shader::vectors);
    type.Rule(&Shader::CheckFiles);
}

Ref<Shader> Shader::Find(std::string_view name)
{
    // Loads shaders one after another until a name matches, so a name that none has costs loading
    // them all; of two alike, the first id wins.
    for (const std::string& id : Content::IdsIn("shaders")) {
        if (const Ref<Shader> shader = Content::Load<Shader>(id); shader->Name() == name) {
            return shader;
        }
    }
    return nullptr;
}

std::optional<Vec4> Shader::DefaultOf(std::string_view property) const
{
    // Floats are looked up first, then colours, then vectors, which decides for a name in several
    // maps. A float fills all four components: 0.5 gives (0.5, 0.5, 0.5, 0.5).
    if (const auto found = floats.find(property); found != floats.end()) {
        return Vec4(found->second);
    }
    if (const auto found = colors.find(property); found != colors.end()) {
        return found->second.ToVec4();
    }
    if (const auto found = vectors.find(property); found != vectors.end()) {
        return found->second;
    }
    return std::nullopt;
}

void Shader::CheckFiles(Complaints& complaints) const
{
    for (const std::string& file : {vertex, fragment}) {
        if (!Content::ReadText(file)) {
            complaints.push_back("there is no file \"" + file + "\"");
        }
    }
}

}  // namespace nightjar
