/*
 * Runs the content check from the command line. It builds a `Game` on the given folders, lets it
 * load everything, lists the errors and turns their number into the exit code.
 */
#include "app/command_line.h"
#include "app/game.h"
#include "engine/base/log.h"
#include "engine/platform/folders.h"

int main(int argc, char** argv)
{
    using namespace nightjar;

    std::vector<std::filesystem::path> folders;
    CLI::App program("Loads all content with no window and lists every error as file:line: message.", "check-content");
    program.add_option("DIR", folders, "Content folders, each laid over the one before (default: the game's own)")
        ->check(CLI::ExistingDirectory);

    return RunProgram(program, argc, argv, [&] {
        if (folders.empty()) {
            folders.push_back(FindContentFolder());
        }
        int faults = 0;
        // Listens before the game is built, so that faults logged during construction count too.
        Log::EventWritten().AddUnowned(
            [&faults](const LogEntry& entry) { faults += entry.severity == Severity::Fault; });

        Game game({.contentFolders = folders});
        game.CheckContent();
        ReportContentErrors();
        // Two error lines and one logged fault make 3, and any total above zero fails.
        const std::size_t errors = Content::Errors().Lines().size() + faults;
        fmt::print("content errors: {}\n", errors);
        return errors == 0 ? 0 : kExitFailure;
    });
}
