/*
 * Starts an engine for one test, gathers the faults that it logs, and fails the test at its end
 * for whatever was not taken. Scenes come from YAML text that is added as content under an id and
 * loaded by that id.
 */
#include "support/engine_test.h"

#include "engine/platform/folders.h"
#include "engine/text/strings.h"

namespace nightjar {

EngineOptions EngineTest::DefaultOptions()
{
    const std::filesystem::path content = FindContentFolder();
    return {.contentFolders = {content, content.parent_path() / "tests/content"}};
}

EngineTest::EngineTest(const EngineOptions& options) : EngineTest(std::make_unique<Engine>(options)) {}

EngineTest::EngineTest(std::unique_ptr<Engine> started) : engine(std::move(started))
{
    Log::EventWritten().Add(this, [this](const LogEntry& entry) {
        if (entry.severity == Severity::Fault) {
            faults.push_back(entry.text);
        }
    });
}

EngineTest::~EngineTest()
{
    if (engine) {
        EXPECT_THAT(TakeContentErrors(), testing::IsEmpty());
    }
    // Content errors are taken while the engine stands, faults after it has gone, so that those of
    // its shutdown count too.
    engine.reset();
    EXPECT_THAT(faults, testing::IsEmpty());
}

void EngineTest::AddFile(std::string_view id, std::string_view yaml)
{
    Content::AddFile(std::string(id) + ".yaml", std::string(yaml.substr(yaml.starts_with('\n') ? 1 : 0)));
}

void EngineTest::LoadObjects(std::string_view yaml)
{
    const std::string id = fmt::format("test/scene{}", ++scenesMade);
    AddFile(id, "objects:\n " + Replace(yaml.substr(yaml.starts_with('\n') ? 1 : 0), "\n", "\n "));
    Scenes::Load(id);
    RunFrames();
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        engine->Frame(kFrame);
    }
}

void EngineTest::RunFor(float seconds)
{
    // Rounded, since a quotient just under 15 would otherwise lose a frame.
    RunFrames(RoundToInt(seconds / kFrame));
}

std::vector<std::string> EngineTest::TakeContentErrors()
{
    // Leaves an empty list behind, so that the destructor does not report taken errors again.
    return std::exchange(Content::Errors(), {}).Lines();
}

}  // namespace nightjar
