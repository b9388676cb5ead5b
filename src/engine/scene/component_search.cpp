/*
 * Walks objects depth first and offers their components to a sink, parents before children. The
 * first true from Offer short-circuits the any_of and || chains and returns through every
 * recursive call, so nothing more is visited.
 */
#include "engine/scene/component_search.h"

#include "engine/scene/object.h"

namespace nightjar {

bool ComponentSink::SearchOn(const Object& object)
{
    return std::ranges::any_of(object.Components(), [this](Component* component) { return Offer(*component); });
}

bool ComponentSink::SearchDown(const Object& object, Inactive inactive)
{
    // Only children are tested against the inactive option; the starting object is searched
    // regardless. A skipped child takes its whole subtree with it.
    return SearchOn(object) || std::ranges::any_of(object.GetTransform().Children(), [&](const Transform* child) {
               const Object& below = child->GetObject();
               return (inactive == Inactive::Include || below.IsActiveSelf()) && SearchDown(below, inactive);
           });
}

bool ComponentSink::SearchUp(const Object& object)
{
    const Ref<Transform> parent = object.GetTransform().Parent();
    return SearchOn(object) || (parent && SearchUp(parent->GetObject()));
}

}  // namespace nightjar
