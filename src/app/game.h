#pragma once

#include "engine/engine.h"
#include "publisher/local/local_publishers.h"

namespace nightjar {

/// The engine with all that this game adds to it. The shipped program, the content check, the playtest driver and
/// the game's tests all start from here, so that they run the same game.
class Game final : public Engine {
public:
    /// `publisherFile` holds answers for the publisher stand-ins in place of their default ones.
    explicit Game(const EngineOptions& options, const std::filesystem::path& publisherFile = {});
    ~Game() override;

    /// Asks for the start scene, which loads in the next frame.
    void Launch();

    /// Fills `Content::Errors` with all that is wrong with the content, or missing for a launch.
    void CheckContent();

    LocalPublishers& GetPublishers() { return publishers; }

private:
    LocalPublishers publishers;
};

}  // namespace nightjar
