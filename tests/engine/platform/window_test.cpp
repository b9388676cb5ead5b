/*
 * Drives a real window with xdotool on a private X server and checks what Input and Screen make of
 * it. Actions are sent from outside the process, so each is followed by RunUntil, which pumps
 * events until the effect is seen. The offscreen window is tested without any display.
 */
#include "engine/platform/window.h"

#include "engine/input/input.h"
#include "engine/platform/program.h"
#include "engine/platform/screen.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace nightjar {
namespace {

/// An X server of this test's own, which becomes the process's display.
class VirtualDisplay {
public:
    // The shell prints its process id and is then replaced by Xvfb, which keeps that id and prints
    // the number of the display it chose.
    VirtualDisplay() : server(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 2>/dev/null", "r"))
    {
        int number = 0;
        // Waits for both numbers, so the server is ready when this returns. Without Xvfb only the
        // first one arrives and started stays false.
        started = server && std::fscanf(server, "%d %d", &process, &number) == 2;
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    ~VirtualDisplay()
    {
        if (started) {
            // Must come before pclose, which waits for the server to end.
            kill(process, SIGTERM);
        }
        if (server) {
            pclose(server);
        }
    }

    bool started = false;

private:
    std::FILE* server;
    int process = 0;
};

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.started) << "Xvfb is needed";
        // Opened here and not with the other members, so that a missing server fails the test
        // before a window is tried.
        window.emplace(WindowSettings{.title = "Under test", .width = 360, .height = 640});
    }

    static void Do(std::string_view actions)
    {
        // The window is found by its title, which must match the one given in SetUp; %1 in the
        // actions stands for it.
        const std::string command = fmt::format("xdotool search --sync --onlyvisible --name 'Under test' {}", actions);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    /// Runs frames until `seen`. The limit only keeps a failure from hanging.
    template <class Condition>
    bool RunUntil(Condition seen)
    {
        for (int frame = 0; frame < 30'000; ++frame) {
            window->PumpEvents();
            input.BeginFrame();
            if (seen()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    static bool MouseIsAt(Vec2 position) { return Distance(Input::MousePosition(), position) < 0.01f; }

    // Members are destroyed in reverse order, so the window closes while its display still runs.
    VirtualDisplay display;
    Screen screen;
    Program program;
    Input input;
    std::optional<Window> window;
};

TEST_F(WindowTest, ReportsADragTheBackKeyAndANewSizeInThePicturesOwnPixels)
{
    Do("windowfocus --sync %1 mousemove --window %1 100 600 mousedown 1");
    ASSERT_TRUE(RunUntil(Input::MousePressed));
    EXPECT_EQ(Screen::Size(), Vec2(360, 640));
    // The mouse counts from the top of the window, the picture from its bottom: 640 - 600 = 40.
    EXPECT_TRUE(MouseIsAt({100, 40}));
    EXPECT_TRUE(Input::Touches().empty());

    Do("mousemove --window %1 250 140");
    ASSERT_TRUE(RunUntil([] { return MouseIsAt({250, 500}); }));
    EXPECT_TRUE(Input::MouseHeld());
    Do("mouseup 1");
    ASSERT_TRUE(RunUntil(Input::MouseReleased));

    // Goes to whichever window has the focus, hence the windowfocus above.
    ASSERT_EQ(std::system("xdotool key Escape"), 0);
    ASSERT_TRUE(RunUntil([] { return Input::KeyPressed(Key::Back); }));
    EXPECT_FALSE(Program::IsQuitting());

    Do("windowmove %1 0 0 windowsize %1 1000 800");
    // A window of 1000 by 800 holds a picture 800 * 3 / 4 = 600 wide between bars of 200, so the
    // mouse at 230, 100 is at 30, 700 in the picture.
    ASSERT_TRUE(RunUntil([] { return Screen::Size() == Vec2(600, 800); }));
    EXPECT_EQ(window->DrawableWidth(), 1000);
    Do("mousemove --window %1 230 100");
    EXPECT_TRUE(RunUntil([] { return MouseIsAt({30, 700}); }));
    window->Swap();
}

TEST(OffscreenWindow, NeedsNoDisplay)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const Window window({.width = 90, .height = 210, .offscreen = true});
    EXPECT_EQ(window.DrawableWidth(), 90);
    EXPECT_EQ(window.DrawableHeight(), 210);
}

}  // namespace
}  // namespace nightjar
