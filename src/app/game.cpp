/*
 * Adds this game's map expander to the engine, and starts the game or checks its content. Both
 * paths first look for the files that a launch needs, and a missing one is recorded as a content
 * error.
 */
#include "app/game.h"

#include "authoring/maps/level_expander.h"
#include "engine/base/log.h"
#include "levels/startup/core_scene_loader.h"
#include "publisher/build_settings.h"

namespace nightjar {
namespace {

constexpr std::string_view kStartScene = "scenes/start";

void Require(std::string_view id)
{
    if (!Content::Has(id)) {
        Content::Errors().Add({RememberFileName(fmt::format("{}.yaml", id))},
                              "the game cannot start without this file");
    }
}

}  // namespace

Game::Game(const EngineOptions& options, const std::filesystem::path& publisherFile)
    : Engine(options), publishers(publisherFile)
{
    Content::AddExpander("map", ExpandLevel);
}

Game::~Game()
{
    // Destroy steps may use what this class owns.
    Shutdown();
}

void Game::Launch()
{
    Require(BuildSettings::kId);
    Require(kStartScene);
    // Both files are looked for before this test, so one run reports both if both are missing. Any
    // earlier content error stops the launch too.
    if (!Content::Errors().Any()) {
        Log::Info("Nightjar {}", BuildSettings::Get().appVersion);
        CoreSceneLoader::Init();
        Scenes::Load(kStartScene);
    }
}

void Game::CheckContent()
{
    Require(BuildSettings::kId);
    Require(kStartScene);
    Content::CheckEverything();
}

}  // namespace nightjar
