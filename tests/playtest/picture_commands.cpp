// The commands that draw the game.

#include "engine/render/quality.h"
#include "playtest/vocabulary.h"

namespace nightjar::playtest {
namespace {

void Save(const Bitmap& picture, const std::string& file)
{
    if (!picture.SavePng(file)) {
        throw Failure("cannot write " + file);
    }
}

void Shot(Driver& driver, Words& words)
{
    const std::string file = words.Take("the file");
    Save(driver.Screenshot(), file);
}

void Strip(Driver& driver, Words& words)
{
    constexpr int kMostFrames = 32;
    const std::string file = words.Take("the file");
    const int count = words.TakeInt("the number of frames");
    const int span = driver.FramesIn(words.TakeFloat("the seconds from the first to the last"));
    // Checked before any frame is stepped. A count of 1 would make the divisor below zero.
    if (count < 2 || count > kMostFrames) {
        throw Failure(fmt::format("a strip has from 2 to {} frames", kMostFrames));
    }
    std::vector<Bitmap> shots;
    for (int stepped = 0, shot = 0; shot < count; ++shot) {
        // Shot number `shot` is taken at frame span * shot / (count - 1), and `stepped` carries
        // over between shots. With 4 shots over 10 frames they fall on frames 0, 3, 6 and 10, so
        // both ends are included. If the span is shorter than count - 1, neighbouring shots repeat
        // a frame.
        for (; stepped < span * shot / (count - 1); ++stepped) {
            driver.Step();
        }
        shots.push_back(driver.Screenshot());
    }
    Save(Bitmap::SideBySide(shots), file);
}

void ChooseQuality(Driver&, Words& words)
{
    const int level = words.TakeInt("0, 1 or 2");
    if (NameOf(static_cast<QualityLevel>(level)).empty()) {
        throw Failure("the quality must be 0, 1 or 2");
    }
    Quality::SetLevel(static_cast<QualityLevel>(level));
    Preferences::SetInt("G_Benchmark_Result", level);
    Preferences::SetInt("G_Benchmark_Needed", 0);
}

// Constructing this inserts the entries into the table that all `Commands` share, which is how
// scripts find them. A name that is already there keeps its earlier handler.
const Commands kCommands{{"shot", Shot}, {"strip", Strip}, {"quality", ChooseQuality}};

}  // namespace
}  // namespace nightjar::playtest
