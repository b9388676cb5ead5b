#pragma once

#include "engine/content/asset.h"

namespace nightjar {

/// The scenes that have a build index, in order: content/scenes/order.yaml.
class SceneOrder : public Asset {
public:
    /// Empty if content has no such file.
    static List<std::string> Ids();

    static void Describe(Type<SceneOrder>& type);

private:
    List<std::string> scenes;
};

}  // namespace nightjar
