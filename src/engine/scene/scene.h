#pragma once

#include "engine/scene/transform.h"

namespace nightjar {

/// The objects that were built from one scene file, and those made since. A reference to it is valid from the moment
/// its load is asked for until it is unloaded.
class Scene final : public Tracked {
public:
    explicit Scene(std::string id, int buildIndex = -1) : id(std::move(id)), buildIndex(buildIndex) {}

    /// Its content identifier.
    const std::string& Id() const { return id; }
    /// The last part of its identifier.
    std::string_view Name() const;
    /// Its place in content/scenes/order.yaml, or -1.
    int BuildIndex() const { return buildIndex; }
    bool IsLoaded() const { return loaded; }

    std::span<Transform* const> Roots() const { return roots; }
    /// By a path that begins with a root's name, as in `Transform::Find`.
    Ref<Transform> Find(std::string_view path) const;

    std::string Whereabouts() const override { return id; }

private:
    friend class Scenes;
    friend class World;

    std::string id;
    int buildIndex;
    bool loaded = false;
    List<Transform*> roots;
};

}  // namespace nightjar
