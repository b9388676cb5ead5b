#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "foundation/variables/references.h"

#include <nlohmann/json_fwd.hpp>

namespace nightjar {

/// Describes the hero and his kit for the report of a won or a failed level.
class ChunksManager : public SingletonMono<ChunksManager> {
public:
    /// As the level began, before its outcome moved it.
    int Difficulty() const { return difficulty; }

    nlohmann::ordered_json GetChunkFinishedData() const;
    nlohmann::ordered_json GetChunkFailedData() const;
    std::string GetFinishedChunkString() const;
    std::string GetFailedChunkString() const;

    static void Describe(Type<ChunksManager>& type);

private:
    void OnStart() override;

    IntegerReference difficultyRef;
    int difficulty = 0;
};

}  // namespace nightjar
