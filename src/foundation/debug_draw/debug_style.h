#pragma once

#include "engine/math/color.h"
#include "engine/scene/time.h"

namespace nightjar::inline Zantric {

/// The default colours and the sizes, in metres, of debug drawing.
struct DebugStyle {
    static constexpr float kFadedAlpha = 0.05f;

    static constexpr Color defaultColorLine = Color::White;
    static constexpr Color defaultColorPoint = Color::Magenta;
    static constexpr Color defaultColorArrow = Color::FromBytes(255, 235, 4);
    static constexpr Color defaultColorDirection = Color::Green;
    static constexpr Color defaultColorRaycast = Color::Cyan;
    static constexpr Color defaultColorRaycastMiss = Color::Red;
    static constexpr Color defaultColorRaycastAfterHit = Color::Red.WithAlpha(kFadedAlpha);

    static constexpr float dtRedux = 0.95f;
    static constexpr float pointSize = 0.2f;    // from the centre
    static constexpr float arrowLength = 1;     // from the tip back to the head's corners
    static constexpr float arrowCavity = 0.8f;  // and to its inner point
    static constexpr float arrowHeight = 0.3f;  // half the head's width
    static constexpr float directionLength = 2;
    static constexpr float directionArrowLength = 1;
    static constexpr float directionArrowCavity = 0.8f;

    /// Just under a frame, so that it shows once.
    static float DefaultLifetime() { return Time::Delta() * dtRedux; }
};

}  // namespace nightjar::inline Zantric
