/*
 * Keeps the level in the shared `Rendering` instance, clamped to Low through High when it is set.
 */
#include "engine/render/quality.h"

#include "engine/render/rendering.h"

namespace nightjar {

QualityLevel Quality::Level()
{
    return Rendering::Instance().quality;
}

void Quality::SetLevel(QualityLevel level)
{
    Rendering::Instance().quality = Clamp(level, QualityLevel::Low, QualityLevel::High);
}

}  // namespace nightjar
