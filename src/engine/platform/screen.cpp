#include "engine/platform/screen.h"

#include <algorithm>

namespace nightjar {

int Screen::Width()
{
    return std::clamp(Height() * 3 / 4, 1, WindowWidth());
}

void Screen::SetWindowSize(int width, int height)
{
    // A minimised window may report no size at all, and the game divides by both.
    if (width > 0 && height > 0) {
        Instance().windowWidth = width;
        Instance().windowHeight = height;
    }
}

}  // namespace nightjar
