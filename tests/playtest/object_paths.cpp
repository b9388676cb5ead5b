/*
 * Finds scene objects by the end of their path. AllObjects lists everything, ObjectsAt narrows
 * that to the matches, and ObjectAt settles on one or throws a Failure.
 */
#include "playtest/object_paths.h"

#include "engine/scene/scenes.h"
#include "playtest/words.h"

namespace nightjar::playtest {
namespace {

void Collect(std::span<Transform* const> transforms, std::vector<Object*>& into)
{
    for (const Transform* transform : transforms) {
        into.push_back(&transform->GetObject());
        Collect(transform->Children(), into);
    }
}

/// Drops the objects that are not `preferred`, unless that would be all of them.
template <class Predicate>
void Prefer(std::vector<Object*>& objects, Predicate preferred)
{
    // Without this check, a sole inactive match would be dropped and reported as missing.
    if (std::ranges::any_of(objects, preferred)) {
        std::erase_if(objects, std::not_fn(preferred));
    }
}

}  // namespace

std::vector<Object*> AllObjects()
{
    std::vector<Object*> objects;
    for (const Ref<Scene>& scene : Scenes::All()) {
        Collect(scene->Roots(), objects);
    }
    return objects;
}

std::vector<Object*> ObjectsAt(std::string_view path)
{
    // The slash makes names match whole: "Lamp" finds "Hall/Lamp" but not "Hall/BigLamp". The one
    // put before the object's path lets a root match too.
    const std::string ending = fmt::format("/{}", path);
    std::vector<Object*> matches = AllObjects();
    std::erase_if(matches, [&](const Object* object) {
        return !path.ends_with(object->Name()) || !("/" + object->Path()).ends_with(ending);
    });
    Prefer(matches, [path](const Object* object) { return object->Path() == path; });
    return matches;
}

Object& ObjectAt(std::string_view path)
{
    std::vector<Object*> matches = ObjectsAt(path);
    // Activity decides only between rivals; two active matches are still ambiguous, and so are two
    // inactive ones.
    Prefer(matches, &Object::IsActive);
    if (matches.empty()) {
        throw Failure(fmt::format("there is no object {}", path));
    }
    if (matches.size() > 1) {
        throw Failure(fmt::format("{} could be {} or {}", path, matches[0]->Path(), matches[1]->Path()));
    }
    return *matches.front();
}

}  // namespace nightjar::playtest
