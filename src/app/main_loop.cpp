/*
 * Joins the game to the window, device and clock, and runs it until it quits or content errors
 * appear. Notices written to the log are queued and shown between frames.
 */
#include "app/main_loop.h"

#include "engine/base/log.h"
#include "engine/platform/folders.h"

namespace nightjar {
namespace {

constexpr int kWakesPerSecondWhileSuspended = 10;

}  // namespace

MainLoop::MainLoop(EngineOptions options, const std::filesystem::path& publisherFile)
{
    // Comes first, so that notices from the lines below and from the game's construction are kept.
    Log::EventWritten().Add(this, [this](const LogEntry& entry) {
        if (entry.severity == Severity::Notice) {
            notices.push_back(entry.text);
        }
    });
    if (options.dataFolder.empty()) {
        options.dataFolder = UserDataFolder();
    }
    if (options.dataFolder.empty()) {
        Log::Write(Severity::Notice, "There is no folder to save your progress in. Name one with --data.");
    }
    options.device = &device;
    options.soundOutput = SoundOutput::Device;
    game.emplace(options, publisherFile);
}

void MainLoop::Run()
{
    game->Launch();
    pacer.Restart();
    while (!Program::IsQuitting() && !Content::Errors().Any()) {
        const bool suspended = Program::IsSuspended();
        const float seconds = pacer.WaitForFrame(suspended ? kWakesPerSecondWhileSuspended : Time::TargetFrameRate());
        // Events are pumped even while suspended, or the loop could not learn of a resume or a
        // quit.
        window.PumpEvents();
        if (!suspended) {
            game->Frame(seconds);
            window.Swap();
            ShowNotices();
        }
    }
}

void MainLoop::ShowNotices()
{
    // The queue is emptied first, so a notice that arrives meanwhile waits for the next call.
    for (const std::string& notice : std::exchange(notices, {})) {
        window.ShowMessage(notice);
        Input::Push(InterruptEvent{});
        // Keeps the time spent on the message out of the next frame's length.
        pacer.Restart();
    }
}

}  // namespace nightjar
