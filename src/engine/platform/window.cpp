/*
 * Starts SDL video, opens the window with its OpenGL ES context, and turns SDL events into the
 * engine's own. The constructor fixes an order that matters: hints, video, context attributes,
 * window, context, and only then showing it. After that `PumpEvents` carries the data, measuring
 * the window first and then passing each queued event through `HandleEvent`, which pushes to
 * `Input` or tells `Program`. Pointer positions go through `ToPicture`, which relies on the size
 * that `Screen` was given just before. `Native` owns the SDL handles and also cleans up when the
 * constructor throws.
 */
#include "engine/platform/window.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/platform_error.h"
#include "engine/platform/program.h"
#include "engine/platform/screen.h"
#include "engine/text/strings.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>

namespace nightjar {
namespace {

// The same 9:16 shape as the starting size, so the smallest start, 180 by 320, is just within the
// limit set on the window.
constexpr int kSmallestWidth = 180;
constexpr int kSmallestHeight = 320;
constexpr int kTallestAtStart = 1280;

/// The library falls back on a driver that shows nothing; that is only right when somebody asked for it.
bool FellBackOnNoDisplay()
{
    // Call this only after video has started: before that the driver name is null, which a
    // `string_view` cannot be made from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A hidden driver is accepted when its name equals the hint, which is how an offscreen start
    // passes this test.
    return (driver == "offscreen" || driver == "dummy") && (!asked || driver != asked);
}

void StartVideo(bool offscreen)
{
    if (offscreen) {
        // The override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody pumps events here, so a signal turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // SDL can make mouse events out of touches and touches out of mouse events. With both on, one
    // press would reach `Input` twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Back then arrives as the key SDLK_AC_BACK, which `ToKey` maps, instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The order of the two tests matters: the driver is asked for only once the start has
    // succeeded.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackOnNoDisplay()) {
        throw PlatformError("There is no display to open a window on. Start the game from a desktop session.");
    }
    // Starting video can switch text input on by itself, while this code reads plain key events.
    SDL_StopTextInput();
}

SDL_Point SizeAtStart(const WindowSettings& settings)
{
    // Both sides must be set; a width alone is ignored.
    if (settings.width > 0 && settings.height > 0) {
        return {settings.width, settings.height};
    }
    SDL_Rect desktop;
    if (settings.offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return {Screen::kDefaultWidth, Screen::kDefaultHeight};
    }
    // Nine tenths of the usable height, kept in range and rounded down to a multiple of 16 so that
    // the width is a whole number. A usable height of 1040 gives 936, then 928, and a width of
    // 522; 1440 gives 1296, which is cut to 1280, and a width of 720.
    const int height = std::clamp(desktop.h * 9 / 10, kSmallestHeight, kTallestAtStart) / 16 * 16;
    return {height * 9 / 16, height};
}

Key KeyAfter(Key first, int steps)
{
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Letters and digits are mapped by distance, so `Key` must keep A to Z and the ten digits in
// unbroken runs: SDLK_c lies two after SDLK_a and becomes the key two after `Key::A`. A key found
// nowhere becomes `Key::None`, and its event is still pushed.
Key ToKey(SDL_Keycode code)
{
    if (code >= SDLK_a && code <= SDLK_z) {
        return KeyAfter(Key::A, code - SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return KeyAfter(Key::Digit0, code - SDLK_0);
    }
    static constexpr std::pair<SDL_Keycode, Key> kOthers[] = {
        {SDLK_ESCAPE, Key::Back},  {SDLK_AC_BACK, Key::Back},     {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter}, {SDLK_TAB, Key::Tab},          {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},      {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift},
    };
    const auto* found = std::ranges::find(kOthers, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(kOthers) ? Key::None : found->second;
}

/// From fractions of the window, measured from its top left corner.
Vec2 ToPicture(float across, float down)
{
    // Across is scaled to pixels of the whole window and then shifted by the picture's offset;
    // down is flipped, because the picture counts from its bottom. With a window 1000 wide, an
    // offset of 200 and a height of 800, (0.5, 0.25) becomes (300, 600).
    return {across * static_cast<float>(Screen::WindowWidth()) - static_cast<float>(Screen::OffsetX()),
            (1 - down) * static_cast<float>(Screen::Height())};
}

void PushFinger(PointerAction action, const SDL_TouchFingerEvent& event)
{
    // A laptop's touch pad reports fingers too, but it is already moving the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        Input::Push(FingerEvent{action, ToPicture(event.x, event.y), event.fingerId});
    }
}

void PushMouse(PointerAction action, SDL_Window* window, int x, int y)
{
    // Mouse events count in points, not pixels, so they are divided by the size in points. The
    // lower bound of 1 avoids a division by zero.
    SDL_Point points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    const Vec2 position = ToPicture(static_cast<float>(x) / static_cast<float>(std::max(points.x, 1)),
                                    static_cast<float>(y) / static_cast<float>(std::max(points.y, 1)));
    Input::Push(MouseEvent{action, position});
}

void HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Program::SetFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Pushed before the focus changes, since a release may go to another window and never
        // arrive here.
        Input::Push(InterruptEvent{});
        Program::SetFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        Program::SetSuspended(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimized window can come back straight to its maximized state, so either event ends the
    // suspension.
    case SDL_WINDOWEVENT_MAXIMIZED:
        Program::SetSuspended(false);
        break;
    default:
        break;
    }
}

void HandleEvent(const SDL_Event& event, SDL_Window* window)
{
    switch (event.type) {
    case SDL_QUIT:
        Program::Quit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        Program::SetSuspended(event.type == SDL_APP_WILLENTERBACKGROUND);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats of a held key are not filtered out, so several presses can come before one
        // release.
        Input::Push(KeyEvent{ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const PointerAction action = event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
            PushMouse(action, window, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        // Sent whether or not a button is held.
        PushMouse(PointerAction::Move, window, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
        PushFinger(PointerAction::Down, event.tfinger);
        break;
    case SDL_FINGERMOTION:
        PushFinger(PointerAction::Move, event.tfinger);
        break;
    case SDL_FINGERUP:
        PushFinger(PointerAction::Up, event.tfinger);
        break;
    default:
        break;
    }
}

}  // namespace

// Made before video starts, so that it is a finished member when the constructor body throws.
// `~Window` does not run then, but this destructor does, and either handle may still be null.
struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Native()
    {
        // The context goes before the window it draws to, and video stops last.
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Point DrawableSize() const
    {
        SDL_Point size;
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        return size;
    }
};

Window::Window(const WindowSettings& settings) : native(std::make_unique<Native>())
{
    StartVideo(settings.offscreen);
    // SDL reads these attributes while it creates the window and the context, so setting them
    // later would have no effect.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // The window is set up before it is shown. Setting its smallest size puts it back to the size the library last
    // knew of, which would undo a resize that the player or the window manager made as soon as it appeared.
    const SDL_Point size = SizeAtStart(settings);
    native->window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    // Creating the context also makes it current on this thread. A failed window leaves it null,
    // so the one test below covers both failures.
    native->context = native->window ? SDL_GL_CreateContext(native->window) : nullptr;
    if (!native->context) {
        throw PlatformError(fmt::format("The game needs OpenGL ES 3.0, which the graphics driver does not offer ({}).",
                                        SDL_GetError()));
    }
    if (!settings.offscreen) {
        SDL_SetWindowMinimumSize(native->window, kSmallestWidth, kSmallestHeight);
        // Adaptive where the driver has it, so that one late frame does not halve the rate.
        if (SDL_GL_SetSwapInterval(-1) != 0) {
            SDL_GL_SetSwapInterval(1);
        }
    }
    SDL_ShowWindow(native->window);
}

// Defined here because `unique_ptr` needs the complete `Native` to delete it.
Window::~Window() = default;

void Window::PumpEvents()
{
    SDL_PumpEvents();
    // Measured before the events are handled, since `ToPicture` converts their positions with this
    // size.
    const SDL_Point size = native->DrawableSize();
    Screen::SetWindowSize(size.x, size.y);

    SDL_Event event;
    // SDL_PeepEvents takes from the queue without pumping again, so the loop handles what was
    // gathered above and the size stays the one just measured.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        float dpi = 0;
        // A window event may mean a move to another display, so the density is read again; if that
        // fails, the earlier value stays.
        if (event.type == SDL_WINDOWEVENT &&
            SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(native->window), &dpi, nullptr, nullptr) == 0) {
            Screen::SetDpi(dpi);
        }
        HandleEvent(event, native->window);
    }
}

void Window::Swap()
{
    SDL_GL_SwapWindow(native->window);
}

int Window::DrawableWidth() const
{
    return native->DrawableSize().x;
}

int Window::DrawableHeight() const
{
    return native->DrawableSize().y;
}

void Window::ShowMessage(const std::string& text)
{
    // The box does not wrap its text, and one that is wider than its parent lands partly off the screen.
    const std::string lines = Replace(text, ". ", ".\n");
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Nightjar notice", lines.c_str(), nullptr) != 0) {
        Log::Warning("could not show a message box: {}", SDL_GetError());
    }
}

}  // namespace nightjar
