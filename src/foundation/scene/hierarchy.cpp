/*
 * Searches, walks and rearranges the tree of transforms, and stretches line objects between two
 * points. The walks down all rest on `RunActionToChildren`, which reads the children live, so what
 * an action does to the tree affects what is visited next. Actions run at once, on the caller's
 * stack.
 */
#include "foundation/scene/hierarchy.h"

#include "foundation/math/geometry.h"

namespace nightjar::inline Zantric {

namespace FrameworkExtensions {

std::string GetPath(const Transform& node)
{
    return '/' + node.GetObject().Path();
}

Ref<Transform> FindDeep(Transform& node, std::string_view name)
{
    if (node.GetObject().Name() == name) {
        return node;
    }
    // A child's whole subtree is searched before the next child, so a deep match under the first
    // child wins over the second child itself.
    for (Transform* child : node.Children()) {
        if (const Ref<Transform> found = FindDeep(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

void AttachChildrenToParent(Transform& node)
{
    // Moving a child out shortens the list, so the first place holds the next one until none is
    // left.
    while (node.ChildCount() > 0) {
        node.Child(0).SetParent(node.Parent());
    }
}

}  // namespace FrameworkExtensions

namespace Helper {

void RunActionToAllChildren(Transform& parent, const NodeAction& action)
{
    // Checked up front, because calling an empty `std::function` throws.
    if (!action) {
        return;
    }
    RunActionToChildren(parent, [&](Transform& child) {
        action(child);
        // Runs after the action on this child, so children that the action has just given it are
        // visited too.
        RunActionToAllChildren(child, action);
    });
}

void DoFunctionForAllChilds(Transform& parent, const NodeAction& function)
{
    RunActionToAllChildren(parent, function);
}

void RunActionToChildren(Transform& parent, const NodeAction& action)
{
    // By index, since the action may add or move children.
    for (int i = 0; i < parent.ChildCount(); ++i) {
        action(parent.Child(i));
    }
}

void RunActionToAllParents(Transform& startPoint, const NodeAction& action)
{
    // The next parent is read only after the action has run, so an action that moves the node
    // changes the rest of the way up.
    for (Ref<Transform> above = startPoint.Parent(); above; above = above->Parent()) {
        action(*above);
    }
}

bool isDirectParent(const Transform& parent, const Transform& child)
{
    return child.IsUnder(parent);
}

Ref<Object> GetParent(std::string_view path, std::string& parentPath)
{
    // "/Root/Child" leaves "/Root". The caller gets this path even if no object is found there.
    parentPath = path.substr(0, path.rfind('/'));
    return Scenes::FindObject(parentPath);
}

// The object is centred between the points, turned along them and scaled to their distance. From
// (0, 0) to (4, 0) it sits at (2, 0) with an x scale of 4. Its z becomes 0, in the world or under
// its parent as `global` says.
void UpdateLine(Object& line, Vec2 start, Vec2 end, float lineWidth, bool global)
{
    Transform& transform = line.GetTransform();
    const Vec3 middle((start + end) * 0.5f, 0);
    if (global) {
        transform.SetPosition(middle);
    } else {
        transform.SetLocalPosition(middle);
    }
    transform.SetRotation(RotateTo(end - start));
    transform.SetLocalScale({Distance(start, end), lineWidth, 1});
}

}  // namespace Helper

}  // namespace nightjar::inline Zantric
