#pragma once

#include "engine/content/content.h"

#include <functional>
#include <iostream>

#include <CLI/CLI.hpp>

namespace nightjar {

inline void AddPublisherOption(CLI::App& program, std::filesystem::path& file)
{
    program.add_option("--publisher", file, "Answers for the publisher stand-ins; see content/publisher/default.yaml")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
}

inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadUsage = 2;

/// Lists the content errors met so far on standard error, and returns the exit code that they call for.
inline int ReportContentErrors()
{
    for (const std::string& line : Content::Errors().Lines()) {
        std::cerr << line << '\n';
    }
    return Content::Errors().Any() ? kExitFailure : 0;
}

/// The whole of a `main`: reads the options into `program`, calls `run`, and turns whatever goes wrong in either
/// into a message and an exit code.
inline int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run)
{
    try {
        program.failure_message(CLI::FailureMessage::help);
        program.parse(argc, argv);
        return run();
    } catch (const CLI::ParseError& error) {
        return program.exit(error) == 0 ? 0 : kExitBadUsage;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return kExitFailure;
    }
}

}  // namespace nightjar
