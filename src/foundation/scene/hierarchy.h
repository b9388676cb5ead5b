#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

#include <functional>

namespace nightjar::inline Zantric {

namespace FrameworkExtensions {

/// "/Root/Child"
std::string GetPath(const Transform& node);
/// The first of this name, depth first, beginning with `node` itself.
Ref<Transform> FindDeep(Transform& node, std::string_view name);
void AttachChildrenToParent(Transform& node);

}  // namespace FrameworkExtensions

namespace Helper {

using NodeAction = std::function<void(Transform&)>;

/// Every descendant, each before its own children. A missing action is skipped.
void RunActionToAllChildren(Transform& parent, const NodeAction& action);
void DoFunctionForAllChilds(Transform& parent, const NodeAction& function);
void RunActionToChildren(Transform& parent, const NodeAction& action);
/// From the parent up to the root.
void RunActionToAllParents(Transform& startPoint, const NodeAction& action);

/// Whether `child` is `parent` itself or anywhere under it.
bool isDirectParent(const Transform& parent, const Transform& child);
/// Cuts the last name off `path`, and finds the active object at what is left.
Ref<Object> GetParent(std::string_view path, std::string& parentPath);

/// The enabled `T`s, which may be an interface, on the active objects of the active scene, in content order.
template <class T>
List<Ref<T>> Find()
{
    List<Ref<T>> found = Scenes::FindAllInActive<T>();
    std::erase_if(found, [](const Ref<T>& each) { return !each.template As<Component>()->IsEnabled(); });
    return found;
}

/// Lays an object that is 1 long along x from `start` to `end`.
void UpdateLine(Object& line, Vec2 start, Vec2 end, float lineWidth, bool global);

}  // namespace Helper

}  // namespace nightjar::inline Zantric
