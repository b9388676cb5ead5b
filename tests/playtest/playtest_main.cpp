/*
 * Turns a command line into `DriverOptions` and plays one script with them. By the time the body
 * given to `RunProgram` runs, `script` has been read; if that file has an options line, the
 * arguments are parsed again with the script's own options in front. `Play` then opens the script
 * or falls back to standard input, hands it to a `Driver`, and turns a failure into a message and
 * an exit code.
 */
#include "app/command_line.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"
#include "playtest/driver.h"

#include <fstream>

namespace nightjar::playtest {
namespace {

constexpr int kLongestSide = 8192;

void ReadSize(const std::string& text, DriverOptions& options)
{
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is not a number becomes 0 and fails the range check below. Text without an "x"
    // has the same front and back, so "540" would pass as 540 by 540 if the number of sides were
    // not checked too.
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(options.width, options.height) < 1 ||
        std::max(options.width, options.height) > kLongestSide) {
        throw CLI::ValidationError("--size", "write it like 540x960");
    }
}

/// What a script's own `# options:` line asks for, so that it runs the same however it is started.
std::vector<std::string> OptionsOf(const std::string& scriptName)
{
    constexpr std::string_view kOptionsLine = "# options: ";
    std::ifstream file(scriptName);
    // The first matching line wins, wherever it stands in the file. A file that cannot be opened
    // gives no lines and so no options, and `Play` reports it later.
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(kOptionsLine)) {
            return SplitWords(std::string_view(line).substr(kOptionsLine.size()));
        }
    }
    return {};
}

int Play(const DriverOptions& options, const std::string& scriptName)
{
    std::ifstream file;
    // For "-" the file stays closed, and that is what selects standard input below.
    if (scriptName != "-") {
        file.open(scriptName);
        // Opening a directory for reading can succeed, so it needs a test of its own.
        if (!file || std::filesystem::is_directory(scriptName)) {
            throw CLI::ValidationError("SCRIPT", "cannot read " + scriptName);
        }
    }
    Driver driver(options, std::cout);
    if (const auto failure = driver.RunScript(file.is_open() ? file : std::cin)) {
        std::cerr << scriptName << ':' << *failure << '\n';
        return kExitFailure;
    }
    return 0;
}

}  // namespace
}  // namespace nightjar::playtest

int main(int argc, char** argv)
{
    using namespace nightjar::playtest;

    DriverOptions options;
    std::string script;
    CLI::App program("Plays the game from a script on a fixed clock; see docs/playtest.md.", "playtest");
    // The script's options come first, and the command line may change them.
    program.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    program.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    program.add_option("--seed", options.seed, "Seeds the game's random numbers")->capture_default_str();
    program.add_option("--fps", options.framesPerSecond, "Frames in a second of the game's time")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    program
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, options); }, "The window in pixels [540x960]")
        ->type_name("WxH");
    program.add_option("--data", options.dataFolder, "The save's folder [a fresh one]")->type_name("DIR");
    program.add_flag("--render", options.drawsEveryFrame, "Draw every frame, off screen");
    program.add_option("--journal", options.journal, "Add a line for each frame's save to this file")
        ->type_name("FILE");
    nightjar::AddPublisherOption(program, options.publisherFile);

    return nightjar::RunProgram(program, argc, argv, [&] {
        if (script != "-") {
            std::vector<std::string> arguments = OptionsOf(script);
            if (!arguments.empty()) {
                // The parser skips the first argument as the program's name. A script that asks
                // for `--fps 30`, started with `--fps 60 a.txt`, is parsed as `playtest --fps 30
                // --fps 60 a.txt`, and the last value, 60, counts.
                arguments.insert(arguments.begin(), argv[0]);
                arguments.insert(arguments.end(), argv + 1, argv + argc);
                std::vector<const char*> pointers;
                for (const std::string& argument : arguments) {
                    // These pointers borrow from the strings in `arguments`, which must not change
                    // until the parse is over.
                    pointers.push_back(argument.c_str());
                }
                program.clear();
                program.parse(static_cast<int>(pointers.size()), pointers.data());
            }
        }
        return Play(options, script);
    });
}
