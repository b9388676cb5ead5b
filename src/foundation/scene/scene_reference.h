#pragma once

#include "engine/content/type.h"

namespace nightjar::inline Zantric {

/// Names a scene, for `Scenes::Load`. Content writes just its identifier, which is checked on loading.
class SceneReference {
public:
    SceneReference() = default;
    explicit SceneReference(std::string scenePath) : scenePath(std::move(scenePath)) {}

    /// Empty if it names none.
    const std::string& ScenePath() const { return scenePath; }
    operator std::string_view() const { return scenePath; }
    bool operator==(const SceneReference&) const = default;

    static void Describe(Type<SceneReference>& type);

private:
    void Check(Complaints& complaints) const;

    std::string scenePath;
};

}  // namespace nightjar::inline Zantric
