#pragma once

#include "app/game.h"
#include "engine/platform/simulated_device.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "playtest/scoreboard.h"
#include "support/temporary_folder.h"

#include <iosfwd>

namespace nightjar::playtest {

struct DriverOptions {
    std::uint64_t seed = 1;
    int framesPerSecond = 90;
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    std::filesystem::path dataFolder;  ///< empty for a fresh one that goes with the run
    bool drawsEveryFrame = false;
    std::filesystem::path publisherFile;
    /// Where each frame's save and bought cards in flight are written as it ends, for a run that is to be killed.
    std::filesystem::path journal;
};

/// What the frames so far have cost, in milliseconds.
struct FrameCosts {
    std::vector<float> simulation;  ///< of each frame that loaded no scene
    std::vector<float> loads;       ///< of the others
    std::vector<float> whole;       ///< of those that were also drawn, with their drawing
    int mostDrawCalls = 0;
    int mostTriangles = 0;
    float firstFrameAt = 0;  ///< seconds from the start of the process to the end of the first frame it drew
};

/// The real game on a fixed clock, with one finger to play it. Scripts reach it through the `Vocabulary`.
class Driver : public Tracked {
public:
    Driver(const DriverOptions& options, std::ostream& output);

    /// Returns "LINE: reason" for the first line that fails, and nothing when the script ran through.
    std::optional<std::string> RunScript(std::istream& script);

    /// Runs a frame. A fault, a content error or a game that has quit is a `Failure`.
    void Step();
    /// Closes the game and makes a new one on the same save, which is yet to be launched.
    void Reopen();
    int FramesIn(float seconds) const;

    /// Draws the game as it stands.
    Bitmap Screenshot();

    // Each queues an event, for the next `Step` to deliver.
    void Press(Vec2 position);
    void Drag(Vec2 position);
    void Release();
    bool IsPressing() const { return finger.has_value(); }

    /// Whether the first scene has been asked for.
    bool HasStarted() const { return Time::Frame() > 0; }

    Game& GetGame() { return *game; }
    SimulatedDevice& GetDevice() { return device; }
    RandomGenerator& Dice() { return dice; }
    std::ostream& Output() { return output; }
    const DriverOptions& Options() const { return options; }
    const FrameCosts& Costs() const { return costs; }
    const Scoreboard& Score() const { return *score; }
    int FaultCount() const { return faults.Count(); }

private:
    void MakeGame();
    void RunLine(std::string_view line);
    void FailOnErrors() const;
    /// Opens a window off screen at the first call.
    Graphics& GetGraphics();
    void NoteFigures();
    void WriteJournal();

    DriverOptions options;
    std::ostream& output;
    RandomGenerator dice;  // apart from the game's, so that the driver's choices do not shift those
    TemporaryFolder scratch;
    SimulatedDevice device;
    List<std::string> faults;
    FrameCosts costs;
    std::optional<Vec2> finger;
    bool sceneLoaded = false;  // in this frame
    std::optional<Game> game;
    std::optional<Scoreboard> score;
    std::optional<Window> window;
    std::optional<Graphics> graphics;
    int journalFile = -1;
};

}  // namespace nightjar::playtest
