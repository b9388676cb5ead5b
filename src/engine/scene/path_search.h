#pragma once

#include <string_view>

namespace nightjar {

class Scene;
class Transform;

/// Follows names joined by slashes, in which `.` stays, `..` goes up and `**` goes down any number of levels.
///
/// A null `start` stands above the roots of `scene`, and so does `..` from a root. Without a scene there is no such
/// place. Returns null when the path leads nowhere.
Transform* FindByPath(const Scene* scene, Transform* start, std::string_view path);

}  // namespace nightjar
