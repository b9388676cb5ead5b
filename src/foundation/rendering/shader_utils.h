#pragma once

#include "engine/render/shader.h"

namespace nightjar::ShaderUtils {

/// Looks each name up only once. None if there is no such shader.
Ref<Shader> GetShader(std::string_view name);

Ref<Shader> GetSimpleToonShader();
/// The toon shader that also shows what scenery hides.
Ref<Shader> GetSilhouetteToonShader();

}  // namespace nightjar::ShaderUtils
