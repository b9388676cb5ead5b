/*
 * Declares the command line's options and gives `RunProgram` the work as a callback. The options
 * are bound by reference, so the callback finds their parsed values in the locals of `main`. Both
 * of its ways, version and main loop, return what `ReportContentErrors` gives.
 */
#include "app/command_line.h"
#include "app/main_loop.h"
#include "engine/platform/folders.h"
#include "publisher/build_settings.h"

#include <random>

#include <fmt/format.h>

namespace nightjar {
namespace {

int PrintVersion(const EngineOptions& options)
{
    // Nothing below names `game`: it is built from the content folders before the settings are
    // read, and lives until the errors are reported.
    const Game game({.contentFolders = options.contentFolders});
    const std::string& version = BuildSettings::Get().appVersion;
    fmt::print("Nightjar {}\n", version);
    return ReportContentErrors();
}

}  // namespace
}  // namespace nightjar

int main(int argc, char** argv)
{
    using namespace nightjar;

    EngineOptions options;
    std::filesystem::path publisherFile;
    bool wantsVersion = false;
    CLI::App program("Nightjar: sneak, strike and slip away, with one finger.", "nightjar");
    program.add_flag("--version", wantsVersion, "Print the version and exit");
    program.add_option("--data", options.dataFolder, "Keep the save here instead of in your usual data folder")
        ->type_name("DIR");
    AddPublisherOption(program, publisherFile);

    return RunProgram(program, argc, argv, [&] {
        options.contentFolders = {FindContentFolder()};
        options.seed = std::random_device()();
        if (wantsVersion) {
            return PrintVersion(options);
        }
        MainLoop loop(options, publisherFile);
        loop.Run();
        return ReportContentErrors();
    });
}
