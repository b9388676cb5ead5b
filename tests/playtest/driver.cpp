/*
 * Plays a script against the real game, one line at a time, and turns whatever goes wrong into one
 * line of text. Each line that is not blank names a command, and commands move the game on through
 * `Step`, which advances the device's clock, runs and times a frame, draws it if asked and writes
 * the journal. Faults arrive by way of the log and are only collected; `FailOnErrors`, called
 * after each command and each frame, throws them, and `RunScript` catches that and adds the line
 * number. The window and graphics are made when something is first drawn.
 */
#include "playtest/driver.h"

#include "engine/base/log.h"
#include "engine/platform/folders.h"
#include "playtest/journal.h"
#include "playtest/process_figures.h"
#include "playtest/vocabulary.h"

#include <chrono>
#include <fcntl.h>
#include <istream>
#include <unistd.h>

namespace nightjar::playtest {
namespace {

float MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// One seed settles both generators, yet they start from different values: the game gets the seed
// itself and the dice its bitwise complement.
Driver::Driver(const DriverOptions& options, std::ostream& output)
    : options(options), output(output), dice(~options.seed)
{
    // Listening starts before the game is made, so faults from its construction are caught. It is
    // done here and not in `MakeGame`, so that reopening does not record each fault twice.
    Log::EventWritten().Add(this, [this](const LogEntry& entry) {
        if (entry.severity == Severity::Fault) {
            faults.push_back(entry.text);
        }
    });

    MakeGame();
}

void Driver::MakeGame()
{
    const std::filesystem::path content = FindContentFolder();
    // The scratch folder and the device belong to the driver and outlive the game, so after
    // `Reopen` the new game finds the same save and a clock that has not jumped back.
    game.emplace(EngineOptions{.contentFolders = {content, content.parent_path() / "tests" / "content"},
                               .seed = options.seed,
                               .dataFolder = options.dataFolder.empty() ? scratch.Path() : options.dataFolder,
                               .device = &device},
                 options.publisherFile);
    score.emplace();
    Screen::SetWindowSize(options.width, options.height);
    Scenes::EventLoaded().Add(this, [this] { sceneLoaded = true; });
}

void Driver::Reopen()
{
    // A finger that was down is forgotten without an Up event, so the new game can be pressed at
    // once. The rest goes in the reverse of the order in which it was made, users before what they
    // use.
    finger.reset();
    graphics.reset();
    window.reset();
    score.reset();
    game.reset();
    // Checked only after the game is gone, because closing it can itself log a fault.
    if (!faults.empty()) {
        throw Failure("while closing the game: fault in " + faults.front());
    }
    MakeGame();
}

std::optional<std::string> Driver::RunScript(std::istream& script)
{
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            // Blank lines are counted too, so the number is the line's place in the script,
            // starting from 1. The first failure ends the run.
            return fmt::format("{}: {}: {}", number, Trim(line), error.what());
        }
    }
    // The game is closed here and not left to the destructor, so that a fault while closing still
    // fails the script; it is reported under the number of the last line.
    game.reset();
    if (!faults.empty()) {
        return fmt::format("{}: while closing the game: fault in {}", number, faults.front());
    }
    return std::nullopt;
}

void Driver::RunLine(std::string_view line)
{
    Words words(line);
    if (!words.AtEnd()) {
        Commands::Take(words, "a command")(*this, words);
        // Leftover words are noticed only once the command has run, since the command itself
        // decides how many it takes.
        words.ExpectEnd();
        FailOnErrors();
    }
}

void Driver::Step()
{
    if (Program::IsQuitting()) {
        throw Failure("the game has quit");
    }
    // The calendar moves in whole seconds: at 90 frames a second it steps when the frame count
    // reads 89, 179 and so on, so no fractions add up to a drift.
    if (Time::Frame() % options.framesPerSecond == options.framesPerSecond - 1) {
        device.now += std::chrono::seconds(1);
    }

    // Fetched before the timing starts, so that opening the window at the first call is not
    // charged to the frame.
    Graphics* drawing = options.drawsEveryFrame ? &GetGraphics() : nullptr;
    // Lowered before the frame and raised by the handler from `MakeGame` if a scene loads during
    // it. Such a frame counts among the loads alone, so it does not distort the other figures.
    sceneLoaded = false;
    const auto start = std::chrono::steady_clock::now();
    game->Frame(1.0f / static_cast<float>(options.framesPerSecond));
    const float cost = MillisecondsSince(start);
    if (sceneLoaded) {
        costs.loads.push_back(cost);
    } else {
        costs.simulation.push_back(cost);
    }
    if (drawing) {
        drawing->DrawFrame();
        drawing->Finish();
        // Zero means that no frame has been drawn yet, so this is set once and survives `Reopen`.
        if (costs.firstFrameAt == 0) {
            costs.firstFrameAt = static_cast<float>(SecondsSinceProcessStart());
        }
        NoteFigures();
        if (!sceneLoaded) {
            costs.whole.push_back(MillisecondsSince(start));
        }
    }
    WriteJournal();
    FailOnErrors();
}

void Driver::WriteJournal()
{
    if (options.journal.empty()) {
        return;
    }
    if (journalFile < 0) {
        // Opened at the first frame that needs it and then kept open. Appending leaves the lines
        // of an earlier run in place.
        journalFile = open(options.journal.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (journalFile < 0) {
            throw Failure("cannot write the journal " + options.journal.string());
        }
    }
    // One write a line, so that a kill leaves at most the last one torn.
    const std::string line = JournalLine(Time::Frame()) + '\n';
    // A write that was cut short counts as a failure, just as an error does.
    if (write(journalFile, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        throw Failure("cannot write the journal " + options.journal.string());
    }
}

Bitmap Driver::Screenshot()
{
    Bitmap shot = GetGraphics().Screenshot();
    NoteFigures();
    return shot;
}

Graphics& Driver::GetGraphics()
{
    if (!graphics) {
        window.emplace(WindowSettings{.width = options.width, .height = options.height, .offscreen = true});
        // The driver draws by itself, so that it can time a frame with and without its drawing.
        graphics.emplace().drawsEveryFrame = false;
    }
    return *graphics;
}

// Relies on the graphics being there already, so call it only after `GetGraphics`.
void Driver::NoteFigures()
{
    costs.mostDrawCalls = std::max(costs.mostDrawCalls, graphics->Figures().drawCalls);
    costs.mostTriangles = std::max(costs.mostTriangles, graphics->Figures().triangles);
}

int Driver::FramesIn(float seconds) const
{
    constexpr float kLongestWait = 24 * 60 * 60;
    if (seconds < 0 || seconds > kLongestWait) {
        throw Failure("a time must lie between nothing and a day");
    }
    // Rounds to the nearest frame: at 90 a second, 0.01 s is 0.9 and gives 1 frame, while 0.005 s
    // is 0.45 and gives none.
    return static_cast<int>(std::lround(seconds * static_cast<float>(options.framesPerSecond)));
}

void Driver::Press(Vec2 position)
{
    if (finger) {
        throw Failure("the finger is already down");
    }
    finger = position;
    Input::Push(FingerEvent{PointerAction::Down, position});
}

void Driver::Drag(Vec2 position)
{
    if (!finger) {
        throw Failure("the finger is not down");
    }
    finger = position;
    Input::Push(FingerEvent{PointerAction::Move, position});
}

void Driver::Release()
{
    if (!finger) {
        throw Failure("the finger is not down");
    }
    // The Up event takes the last position pressed or dragged to, so it must be queued before the
    // finger is cleared.
    Input::Push(FingerEvent{PointerAction::Up, *finger});
    finger.reset();
}

void Driver::FailOnErrors() const
{
    if (Content::Errors().Any()) {
        throw Failure("the content has errors:\n" + Join(Content::Errors().Lines(), "\n"));
    }
    // The list is never emptied, so after one fault each later check fails too, and with the same
    // first fault.
    if (!faults.empty()) {
        throw Failure("fault in " + faults.front());
    }
}

}  // namespace nightjar::playtest
