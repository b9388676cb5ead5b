// window-keeper WIDTH HEIGHT
// Looks after the windows of an X display as a window manager does, with no frames around them: each window is given
// the size WIDTH x HEIGHT as it is shown, as a tiling window manager would do, and every change of size asked of a
// window after that is told of. Prints "ready" once it is in charge; when its standard input closes, it takes every
// request the server has passed on by then, prints how many windows it showed, and stops.
#include <cstdio>
#include <cstdlib>
#include <set>

#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

namespace {

bool refused = false;

int NoteRefusal(Display*, XErrorEvent*)
{
    refused = true;
    return 0;
}

struct Keeper {
    Display* display;
    int width;
    int height;
    std::set<Window> shown;  // and not destroyed since
    int showings = 0;

    void Take(const XEvent& event)
    {
        if (event.type == MapRequest) {
            const Window window = event.xmaprequest.window;
            XResizeWindow(display, window, width, height);
            XMapWindow(display, window);
            shown.insert(window);
            ++showings;
            std::printf("showed 0x%lx at %dx%d\n", window, width, height);
        } else if (event.type == ConfigureRequest) {
            const XConfigureRequestEvent& request = event.xconfigurerequest;
            if (shown.contains(request.window) && (request.value_mask & (CWWidth | CWHeight)) != 0) {
                std::printf("0x%lx asked to be %dx%d after it was shown\n", request.window, request.width,
                            request.height);
            }
            XWindowChanges changes{.x = request.x,
                                   .y = request.y,
                                   .width = request.width,
                                   .height = request.height,
                                   .border_width = request.border_width,
                                   .sibling = request.above,
                                   .stack_mode = request.detail};
            XConfigureWindow(display, request.window, static_cast<unsigned>(request.value_mask), &changes);
        } else if (event.type == DestroyNotify) {
            shown.erase(event.xdestroywindow.window);
        }
        std::fflush(stdout);
    }

    void TakePending()
    {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            Take(event);
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::atoi(argv[1]) <= 0 || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "Usage: window-keeper WIDTH HEIGHT\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window-keeper: no display\n");
        return 1;
    }
    XSetErrorHandler(NoteRefusal);
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(display, False);
    if (refused) {
        std::fprintf(stderr, "window-keeper: the display already has a window manager\n");
        return 1;
    }
    // From here on an error is a window that went away before its request was answered, which is no concern.
    std::printf("ready\n");
    std::fflush(stdout);

    Keeper keeper{.display = display, .width = std::atoi(argv[1]), .height = std::atoi(argv[2])};
    pollfd watched[] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        keeper.TakePending();
        if (poll(watched, 2, -1) < 0) {
            continue;
        }
        if (watched[1].revents != 0) {
            char ignored[64];
            if (read(STDIN_FILENO, ignored, sizeof ignored) <= 0) {
                break;
            }
        }
    }
    // Whatever any program asked of the server before now has reached the keeper once the server has answered it.
    XSync(display, False);
    keeper.TakePending();
    std::printf("windows shown: %d\n", keeper.showings);
    XCloseDisplay(display);
    return 0;
}
