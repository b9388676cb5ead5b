#pragma once

#include <memory>
#include <string>

namespace nightjar {

struct WindowSettings {
    std::string title = "Nightjar";
    int width = 0;  ///< with either side 0, a 9:16 window that fits the desktop
    int height = 0;
    bool offscreen = false;  ///< a picture of fixed size that needs no display, for screenshots and tests
};

/// The game's window, with an OpenGL ES 3 context (24 bits of depth, 8 of stencil) that is current while it lives.
class Window {
public:
    /// Throws a `PlatformError` when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands what has happened since the last call to `Input`, `Screen` and `Program`.
    void PumpEvents();

    /// Shows what was drawn.
    void Swap();

    /// In pixels, of which a dense display has more than the window has points.
    int DrawableWidth() const;
    int DrawableHeight() const;

    /// Shows a message box and waits until the player closes it.
    void ShowMessage(const std::string& text);

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace nightjar
