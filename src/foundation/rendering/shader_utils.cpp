#include "foundation/rendering/shader_utils.h"

namespace nightjar::ShaderUtils {

Ref<Shader> GetShader(std::string_view name)
{
    // A name with no shader holds no value; one whose shader has gone with its engine is looked up again.
    static std::map<std::string, std::optional<Ref<Shader>>, std::less<>> cache;

    if (const auto known = cache.find(name); known != cache.end() && (!known->second || *known->second)) {
        return known->second.value_or(nullptr);
    }
    const Ref<Shader> shader = Shader::Find(name);
    cache[std::string(name)] = shader ? std::optional(shader) : std::nullopt;
    return shader;
}

Ref<Shader> GetSimpleToonShader()
{
    return GetShader("Nightjar/Stylized Surface");
}

Ref<Shader> GetSilhouetteToonShader()
{
    return GetShader("Nightjar/Stylized Surface Silhouette");
}

}  // namespace nightjar::ShaderUtils
