#pragma once

#include "engine/base/service.h"
#include "engine/math/vector.h"

namespace nightjar {

/// The game's picture, in pixels. It fills the window, except that a window wider than 3:4 gets a bar at each side.
///
/// Everything in the game measures from the picture's bottom left corner; only drawing and the window's own input
/// need to know where that lies in the window.
class Screen : public Service<Screen> {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kDefaultDpi = 160;

    static int Width();
    static int Height() { return Instance().windowHeight; }
    static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    static float Aspect() { return Size().x / Size().y; }
    static float Dpi() { return Instance().dpi; }

    /// The width of the left bar.
    static int OffsetX() { return (WindowWidth() - Width()) / 2; }
    static int WindowWidth() { return Instance().windowWidth; }

    /// Called by the window, or by whoever runs the game without one.
    static void SetWindowSize(int width, int height);
    static void SetDpi(float dotsPerInch) { Instance().dpi = dotsPerInch; }

private:
    int windowWidth = kDefaultWidth;
    int windowHeight = kDefaultHeight;
    float dpi = kDefaultDpi;
};

}  // namespace nightjar
