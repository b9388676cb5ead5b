#pragma once

#include "engine/content/asset.h"
#include "engine/content/node.h"
#include "publisher/game_messages.h"

#include <filesystem>
#include <map>
#include <optional>

namespace nightjar {

/// What the stand-ins say to the game's questions. content/publisher/default.yaml explains each value.
class PublisherAnswers : public Asset {
public:
    struct Placement {
        enum class Result { Watched, Success, Failed };

        static void Describe(Type<Placement>& type);

        std::optional<bool> ready;
        std::optional<Result> result;
        std::optional<bool> drawn;
        std::optional<List<int>> levels;
    };

    using Texts = std::map<std::string, std::string>;

    /// The default answers with the values of `overrides` over them, if that is given. What is wrong with either goes
    /// to `Content::Errors`.
    static std::unique_ptr<PublisherAnswers> Load(const std::filesystem::path& overrides);

    /// With the values of `everyPlacement` wherever it has none of its own.
    Placement PlacementNamed(const std::string& name) const;

    static void Describe(Type<PublisherAnswers>& type);

    float readyAfter = 0;  // real seconds
    std::string language;
    std::optional<bool> consentRulesApply;
    Node gameSettings;
    List<GameMessage> gameMessages;

    std::string channel;
    std::string projectId;
    std::string appId;
    std::string accountNumber;
    std::string buyUserId;
    bool offersExitDialog = false;
    bool gameParametersArrive = true;
    Texts gameParameters;
    Texts switches;

private:
    Placement everyPlacement;
    std::map<std::string, Placement> placements;
};

}  // namespace nightjar
